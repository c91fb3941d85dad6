#!/usr/bin/env bash
# Builds the program for 64-bit Windows on this Debian machine and writes a
# portable folder and its zip into build-windows/ (lumivar.exe, the Qt DLLs
# and plugins it loads, the MinGW runtime). Qt for MinGW is built once from
# Debian's qtbase source package into a cache outside the clone
# (/var/cache/lumivar, or $LUMIVAR_WINDOWS_CACHE) and reused by later runs;
# the first build takes 40 to 70 minutes on two cores.
#   bash scripts/build-windows.sh          Qt if needed, then the program
#   bash scripts/build-windows.sh --qt     only Qt
set -euo pipefail
source "$(dirname "$0")/windows/common.sh"

# The MinGW compilers (posix threads), windres, Wine for the tests, and
# dpkg-source to unpack Qt's source package.
bash "$lumivar_root/scripts/install-deps.sh" \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools \
  wine wine64 dpkg-dev ninja-build zip unzip xz-utils
source "$windows_dir/common.sh"   # Qt's version is known once qt6-base-dev is in

fetch_qt_source() {
  local apt_dir="$qt_cache_root/apt" src_dir="$1"
  # A deb-src list of our own from where the host's Qt comes from, with
  # lists and caches of our own: apt's own lists stay untouched.
  local where
  where="$(apt-cache madison qt6-base-dev | awk -F'|' -v v="$qt_version" \
            'index($2, v) && $3 ~ /Packages/ {print $3; exit}')"
  read -r uri suite_component _ <<<"$where"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src_dir"
  echo "deb-src $uri ${suite_component%%/*} ${suite_component#*/}" >"$apt_dir/sources.list"
  local apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
                     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  apt-get "${apt_options[@]}" update -qq
  (cd "$src_dir" && apt-get "${apt_options[@]}" source --download-only -qq "qt6-base=$qt_version")
  rm -rf "$src_dir/qtbase"
  (cd "$src_dir" && dpkg-source --no-check -x qt6-base_*.dsc qtbase >/dev/null)
}

build_qt() {
  windows_qt_ready && return 0
  local work="$qt_cache_root/work-$qt_key"
  echo "Building Qt $qt_version for MinGW into $qt_prefix (once; 40 to 70 minutes)"
  [ -d "$work/src/qtbase" ] || fetch_qt_source "$work/src"
  mkdir -p "$qt_prefix"
  # Qt's installed toolchain file chains to this one: keep it with Qt.
  cp "$windows_dir/toolchain.cmake" "$qt_prefix/mingw-toolchain.cmake"
  if [ ! -f "$work/build/build.ninja" ]; then
    cmake -S "$work/src/qtbase" -B "$work/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-toolchain.cmake" \
      -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}" >"$work/configure.log" 2>&1 \
      || { tail -40 "$work/configure.log"; exit 1; }
  fi
  nice -n 15 cmake --build "$work/build" -j2 >"$work/build.log" 2>&1 \
    || { grep -B2 -A20 -m3 'FAILED\|error:' "$work/build.log" | head -80; exit 1; }
  cmake --install "$work/build" >/dev/null
  touch "$qt_prefix/.complete"
  rm -rf "$work"
}

build_qt
[ "${1:-}" = "--qt" ] && exit 0

linux_build="$lumivar_root/build"
out="$lumivar_root/build-windows"

# The icon file is drawn by the Linux build's own painting code.
build_icon() {
  cmake -S "$lumivar_root" -B "$linux_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  nice -n 10 cmake --build "$linux_build" --target lumivar_icons -j2 >/dev/null
}

# The program and the tests of its code without windows, with Qt's own
# toolchain file, which finds the MinGW Qt and chains to ours.
build_program() {
  cmake -S "$lumivar_root" -B "$out/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_BUILD_TYPE=Release -DLUMIVAR_WINDOWS_ICON="$linux_build/install/lumivar.ico" >/dev/null
  nice -n 10 cmake --build "$out/build" -j2
}

# The DLLs a Windows program or library loads that are ours to ship: Qt's
# and MinGW's runtime; the system's own are left out.
dll_folders=("$qt_prefix/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
             /usr/x86_64-w64-mingw32/lib)
imports() { x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ {print $3}'; }
find_dll() {
  local folder
  for folder in "${dll_folders[@]}"; do
    [ -f "$folder/$1" ] && { echo "$folder/$1"; return; }
  done
  return 0
}

# Copies into the folder every DLL that what is there needs, until nothing
# is missing.
copy_dlls() {
  local folder="$1" added=1 file name found
  while [ "$added" -eq 1 ]; do
    added=0
    while IFS= read -r -d '' file; do
      for name in $(imports "$file"); do
        [ -f "$folder/$name" ] && continue
        found="$(find_dll "$name")"
        [ -n "$found" ] || continue
        cp "$found" "$folder/"
        added=1
      done
    done < <(find "$folder" -name '*.exe' -print0 -o -name '*.dll' -print0)
  done
}

# The portable folder: the program, the plugins Qt loads from beside it (the
# Windows platform and the native look), and the DLLs all of them need.
package() {
  local dist="$out/Lumivar"
  rm -rf "$dist" "$out/Lumivar-windows.zip"
  mkdir -p "$dist/platforms" "$dist/styles"
  cp "$out/build/lumivar.exe" "$dist/"
  x86_64-w64-mingw32-strip "$dist/lumivar.exe"
  cp "$qt_prefix/plugins/platforms/qwindows.dll" "$dist/platforms/"
  cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
  copy_dlls "$dist"
  # The DLLs come with their symbols, which the folder does not need.
  find "$dist" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
  (cd "$out" && zip -qr Lumivar-windows.zip Lumivar)
  echo "Windows build: $out/Lumivar-windows.zip ($(du -sh "$dist" | cut -f1) unpacked)"
}

build_icon
build_program
package
