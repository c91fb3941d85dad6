#!/usr/bin/env bash
# Runs check.py against a copy of the program in a fresh folder, inside a
# D-Bus session of its own and a virtual screen. Skips (exit 77) when a tool
# it needs is missing.
#   run-check.sh PROGRAM CORPUS
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3
for tool in dbus-run-session xvfb-run "$python"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
"$python" -c "import pyatspi" 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/"
status=0
# A display number of its own: right after another test, "xvfb-run -a" can
# pick the number whose server is still going away, and the program then
# connects to that dying server.
display=$((100 + RANDOM % 400))
dbus-run-session -- xvfb-run -a -n "$display" -s "-screen 0 1920x1080x24" \
  "$python" "$here/check.py" "$folder/$(basename "$1")" "$2" >"$folder/log" 2>&1 || status=$?
# The session's own chatter (a refused file limit, activations) is left out.
grep -v "Failed to set fd limit\|Activating service\|Successfully activated\|SpiRegistry daemon\|XDG_RUNTIME_DIR" "$folder/log" || true
exit "$status"
