#!/usr/bin/env bash
# Takes the screenshots the metainfo shows, into install/screenshots/: the
# program built in Release with the full text, on a virtual 1280 x 720 screen
# without a window manager. "reading.png" is its first page, "search.png" the
# results of a search for "amour" in the viewer window.
#   bash install/take-screenshots.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/install/screenshots"

if [ "${1:-}" != "--on-display" ]; then
  "$root/scripts/install-deps.sh" xdotool imagemagick
  "$root/scripts/build.sh" --target lumivar >/dev/null
  grep -q '^LUMIVAR_CORPUS:FILEPATH=.*/nt-lsg1910\.txt$' "$root/build/CMakeCache.txt" ||
    { echo "The screenshots show the full text: build with it embedded (see the README)." >&2; exit 1; }
  exec bash "$root/scripts/virtual-screen.sh" 1280x720 bash "$0" --on-display
fi

folder="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null && wait "$pid" || true; fi
  rm -rf "$folder"
}
trap cleanup EXIT

# A folder of its own, so that no settings or history of another run show.
cp "$root/build/lumivar" "$folder/"
unset QT_QPA_PLATFORM
"$folder/lumivar" &
pid=$!
sleep 5  # the splash's two seconds and the first page
mkdir -p "$out"
import -window root -strip "$out/reading.png"

# Places on the 1280 x 720 screen: the search box and the search button.
xdotool mousemove 1183 224 click 1
xdotool type --delay 30 amour
xdotool mousemove 1259 252 click 1
sleep 4
xdotool key alt+n  # "No": show the results without saving them
sleep 2
import -window root -strip "$out/search.png"
echo "Screenshots in $out"
