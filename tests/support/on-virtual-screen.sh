#!/usr/bin/env bash
# Runs a Python check against a copy of the program in a fresh folder, on a
# virtual screen of its own (and, with --dbus, inside a D-Bus session of its
# own). Skips (exit 77) when a tool it needs is missing.
#   on-virtual-screen.sh [--dbus] SCRIPT PROGRAM [ARGUMENTS...]
# SCRIPT gets the copy's path, then the ARGUMENTS.
set -euo pipefail
session=()
if [ "${1:-}" = "--dbus" ]; then
  session=(dbus-run-session --)
  shift
fi
script="$1"
program="$2"
shift 2
python=/usr/bin/python3
for tool in Xvfb xdotool "$python" ${session[0]:+"${session[0]}"}; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
folder="$(mktemp -d)"
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
mkdir "$folder/reader"
cp "$program" "$folder/reader/"
status=0
"${session[@]}" bash "$(dirname "$0")/../../scripts/virtual-screen.sh" 1920x1080 \
  "$python" "$script" "$folder/reader/$(basename "$program")" "$@" >"$folder/log" 2>&1 || status=$?
# The session's own chatter (a refused file limit, activations) is left out.
grep -v "Failed to set fd limit\|Activating service\|Successfully activated\|SpiRegistry daemon\|XDG_RUNTIME_DIR" \
  "$folder/log" || true
exit "$status"
