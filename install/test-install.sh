#!/usr/bin/env bash
# Installs the program built in BUILD_DIR for a user whose home is a temporary
# folder (the machine's own ~/.local is never touched): checks the menu entry
# and metainfo with the desktop's validators, starts the program from the
# entry's command line on a virtual screen and closes it, installs over it
# with the user's files present, uninstalls it, checks that a missing ~/.local
# is made (mode 0700) and that a read-only one is refused with nothing changed.
#   bash install/test-install.sh BUILD_DIR
set -euo pipefail
shopt -s inherit_errexit
root="$(cd "$(dirname "$0")/.." && pwd)"
installer="$root/scripts/install.sh"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# On the virtual screen: starts PROGRAM, waits for its main window, checks the
# window's class and icon, and closes it as the desktop's session end would.
run_on_display() {
  local program="$1" wm_class="$2" window="" tries=0
  unset QT_QPA_PLATFORM
  "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  while [ -z "$window" ] && ((tries++ < 300)); do
    sleep 0.1
    window="$(main_window "$wm_class")"
  done
  [ -n "$window" ] || fail "no main window of class $wm_class within 30 s"
  # The icon's first two numbers are its width and height.
  xprop -id "$window" -len 64 -f _NET_WM_ICON 32c '=$0 $1\n' _NET_WM_ICON | grep -qE '=[1-9][0-9]* [1-9][0-9]*$' ||
    fail "the window carries no icon"
  kill -TERM "$pid"
  wait "$pid" || fail "the program did not end normally on a close request"
}

# The shown window, wider than the splash, whose WM_CLASS names CLASS.
main_window() {
  local id
  for id in $(xwininfo -root -tree | awk -v c="(\"$1\" \"$1\")" 'index($0, c) { print $1 }'); do
    xwininfo -id "$id" | awk '/Map State: IsViewable/ { v = 1 } /Width:/ { w = $2 } END { exit !(v && w > 600) }' &&
      echo "$id" && return
  done
  return 0
}

if [ "${1:-}" = "--on-display" ]; then
  shift
  run_on_display "$@"
  exit
fi

build="$(realpath -- "$1")"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
id=org.lumivar.Lumivar

# A fresh home for each case, with a blank in its name as a user's may have.
new_home() {
  export HOME="$work/$1 home"
  mkdir -p "$HOME"
  unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
}

listing() { find "$HOME" -exec stat -c '%n %s %Y' {} + | sort; }

# Runs the installer with ~/.local read-only: by its mode for a user, by a
# read-only mount for root (whom modes do not stop).
install_read_only() {
  if [ "$(id -u)" -ne 0 ]; then
    chmod -R a-w "$HOME/.local"
    bash "$installer" --build-dir "$build"
    return
  fi
  unshare -m bash -c 'mount --bind -o ro "$1" "$1" && exec bash "$2" --build-dir "$3"' _ \
    "$HOME/.local" "$installer" "$build"
}

test_missing_local() {
  new_home missing
  bash "$installer" --build-dir "$build" >/dev/null || fail "no install into a home without ~/.local"
  [ -x "$HOME/.local/share/lumivar/lumivar" ] || fail "the program is not installed in a new ~/.local"
  [ "$(stat -c %a "$HOME/.local") $(stat -c %a "$HOME/.local/share")" = "700 700" ] ||
    fail "the new data folders are not private to the user (mode 0700)"
  echo "ok: a missing ~/.local is made, private to the user, and the reader installed"
}

test_read_only_local() {
  new_home read-only
  mkdir -p "$HOME/.local/share/applications"
  if [ "$(id -u)" -eq 0 ] && ! unshare -m true 2>/dev/null; then
    echo "skipped: a read-only ~/.local needs a mount namespace for root"
    return
  fi
  local before out
  before="$(listing)"
  out="$(install_read_only 2>&1)" && fail "installed into a read-only ~/.local"
  grep -qF "is read-only. Nothing was changed." <<<"$out" || fail "unclear message for a read-only ~/.local: $out"
  [ "$(listing)" = "$before" ] || fail "a read-only ~/.local was changed"
  echo "ok: a read-only ~/.local is refused"
}

test_foreign_folder() {
  new_home foreign
  mkdir -p "$HOME/.local" "$HOME/Documents"
  echo "Lettre" >"$HOME/Documents/lettre.txt"
  bash "$installer" --build-dir "$build" --prefix "$HOME/Documents" >/dev/null 2>&1 &&
    fail "installed into a folder of other files"
  [ "$(ls -A "$HOME/Documents")" = "lettre.txt" ] || fail "a folder of other files was changed"
  [ ! -e "$HOME/.local/share" ] || fail "a refused install left files in ~/.local/share"
  echo "ok: a folder of other files is refused"
}

# Installs into the default folder and returns the paths it should have made.
test_install_and_validate() {
  new_home user
  mkdir -p "$HOME/.local"
  share="$HOME/.local/share" program_dir="$HOME/.local/share/lumivar"
  entry="$share/applications/$id.desktop"
  icons=("$share/icons/hicolor/scalable/apps/$id.svg" "$share/icons/hicolor/256x256/apps/$id.png")
  metainfo="$share/metainfo/$id.metainfo.xml"
  bash "$installer" --build-dir "$build" >/dev/null
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli rejects the metainfo"
  grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
  grep -q '<svg' "${icons[0]}" || fail "no SVG icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  [ "$(od -An -tu1 -j16 -N8 "${icons[1]}" | tr -s ' ')" = " 0 0 1 0 0 0 1 0" ] || fail "the PNG icon is not 256 x 256"
  echo "ok: installed; the entry and metainfo are valid; SVG and 256-pixel PNG icons"
}

test_start_from_entry() {
  local exec_line program wm_class
  exec_line="$(sed -n 's/^Exec=//p' "$entry")"
  program="${exec_line#\"}" program="${program%\"}"
  [ "$exec_line" = "\"$program\"" ] || fail "Exec is not the program's quoted path: $exec_line"
  wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
  mkdir -m 700 "$work/runtime"
  XDG_RUNTIME_DIR="$work/runtime" bash "$root/scripts/virtual-screen.sh" 1280x800 bash "$0" --on-display "$program" "$wm_class"
  [ -f "$program_dir/Lumivar.ini" ] || fail "the program closed without writing its settings"
  echo "ok: started from the entry's Exec line; the window's class is StartupWMClass; closed normally"
}

test_install_over_and_uninstall() {
  local out
  printf 'Jean 3 \351\r\nMatthieu 5\r\n' >"$program_dir/BookmarksLumivar.dat"
  cp "$program_dir/BookmarksLumivar.dat" "$program_dir/Lumivar.ini" "$work/"
  out="$(bash "$installer" --build-dir "$build")"
  cmp "$work/BookmarksLumivar.dat" "$program_dir/BookmarksLumivar.dat" || fail "install over changed the bookmarks"
  cmp "$work/Lumivar.ini" "$program_dir/Lumivar.ini" || fail "install over changed the settings"
  grep -q '^  BookmarksLumivar.dat$' <<<"$out" || fail "install over does not name the kept bookmarks: $out"
  out="$(bash "$installer" --uninstall)"
  for gone in "$entry" "${icons[@]}" "$metainfo" "$program_dir/lumivar"; do
    [ ! -e "$gone" ] || fail "uninstall left $gone"
  done
  cmp "$work/BookmarksLumivar.dat" "$program_dir/BookmarksLumivar.dat" || fail "uninstall changed the bookmarks"
  grep -q '^  BookmarksLumivar.dat$' <<<"$out" || fail "uninstall does not name the kept bookmarks: $out"
  bash "$installer" --uninstall --purge >/dev/null
  [ ! -e "$program_dir" ] || fail "--purge left the program's folder"
  echo "ok: install over and uninstall keep the bookmarks byte for byte; --purge removes them"
}

test_missing_local
test_read_only_local
test_foreign_folder
test_install_and_validate
test_start_from_entry
test_install_over_and_uninstall
