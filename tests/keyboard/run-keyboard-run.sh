#!/usr/bin/env bash
# Runs keyboard_run.py against a copy of the program in a fresh folder, on a
# virtual screen of its own. Skips (exit 77) when a tool it needs is missing.
#   run-keyboard-run.sh PROGRAM CORPUS
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3
for tool in xvfb-run xdotool xclip "$python"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/reader"
cp "$1" "$folder/reader/"
status=0
# A display number of its own: right after another test, "xvfb-run -a" can
# pick the number whose server is still going away, and the program then
# connects to that dying server.
display=$((100 + RANDOM % 400))
xvfb-run -a -n "$display" -s "-screen 0 1920x1080x24" \
  "$python" "$here/keyboard_run.py" "$folder/reader/$(basename "$1")" "$2" >"$folder/log" 2>&1 || status=$?
grep -v "XDG_RUNTIME_DIR" "$folder/log" || true
exit "$status"
