#!/usr/bin/env bash
# Checks the Windows build under Wine: the tests of the code without windows
# built for Windows, then the real lumivar.exe from a fresh unzip of the
# portable zip, on a virtual screen, put through the same steps as the
# Linux program; the files both leave after their close must be the same,
# byte for byte. Needs the Qt for MinGW that scripts/build-windows.sh
# builds once.
set -euo pipefail
source "$(dirname "$0")/windows/common.sh"
bash "$lumivar_root/scripts/install-deps.sh" imagemagick
windows_qt_ready || { echo "No Qt for MinGW in $qt_prefix: run scripts/build-windows.sh"; exit 1; }
bash "$lumivar_root/scripts/build-windows.sh"
cmake --build "$lumivar_root/build" --target lumivar -j2 >/dev/null
out="$lumivar_root/build-windows"
corpus="$(sed -n 's/^LUMIVAR_CORPUS:FILEPATH=//p' "$out/build/CMakeCache.txt")"

# A Wine of its own, made once, quiet, without the .NET and browser
# installers it would offer on first start.
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
# The virtual screen has no window manager, which Wine's managed windows
# leave the keyboard focus and the frames to: Wine then handles both itself,
# drawing Windows' own title bars and giving the active window the keyboard,
# as on Windows.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1

# The tests find Qt's and MinGW's DLLs where they were built.
mingw_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
export WINEPATH="$(winepath -w "$qt_prefix/bin");$(winepath -w "$mingw_runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)"
(cd "$out/build" && ctest --output-on-failure --timeout 300)

# The same steps with each system's program, each in a fresh folder.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/linux"
cp "$lumivar_root/build/lumivar" "$work/linux/"
(cd "$work" && unzip -q "$out/Lumivar-windows.zip" && mv Lumivar windows)
steps="$lumivar_root/tests/windows/same_steps.py"
on_screen=(bash "$lumivar_root/scripts/virtual-screen.sh" 1920x1080)
echo "Linux:"
"${on_screen[@]}" python3 "$steps" "$corpus" - "$work/linux/lumivar"
echo "Windows, under Wine:"
"${on_screen[@]}" \
  python3 "$steps" "$corpus" "$out/wine-main-window.png" wine "$work/windows/lumivar.exe"

# What each left in its folder, the program's own files aside.
written() {
  (cd "$1" && find . -type f ! -name lumivar ! -name lumivar.exe ! -name '*.dll' | sort)
}
failed=0
if [ "$(written "$work/linux")" != "$(written "$work/windows")" ]; then
  echo "FAILED - the two leave different files:"
  diff <(written "$work/linux") <(written "$work/windows") || true
  failed=1
fi
for file in $(written "$work/linux"); do
  if cmp -s "$work/linux/$file" "$work/windows/$file"; then
    echo "ok - $file is the same, byte for byte"
  elif [ -f "$work/windows/$file" ]; then
    echo "FAILED - $file differs:"
    diff <(tr '\r' '\n' <"$work/linux/$file") <(tr '\r' '\n' <"$work/windows/$file") | head -20 || true
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "Windows build under Wine: all passed (screenshot: $out/wine-main-window.png)"
