#!/usr/bin/env bash
# Runs COMMAND on a virtual screen of its own and returns its status.
#   virtual-screen.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
# The server takes the first free display number itself (-displayfd) and says
# it only once it accepts connections: choosing a number beforehand, as
# "xvfb-run -a" does, races with other servers starting or still going away,
# and the program then cannot connect. Local connections need no cookie.
# The server never resets: by default it does so each time its last client
# leaves, and the checks' short-lived xdotool calls are often the only
# clients while a program starts, which then finds no display.
set -euo pipefail
size="$1"
shift
folder="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/log" &
server=$!
# The number is written, with its line end, once the server is ready.
for ((tries = 0; tries < 300; tries++)); do
  grep -qs '^[0-9][0-9]*$' "$folder/display" && break
  kill -0 "$server" 2>/dev/null || { cat "$folder/log" >&2; echo "The virtual screen did not start." >&2; exit 1; }
  sleep 0.1
done
grep -qs '^[0-9][0-9]*$' "$folder/display" || { echo "The virtual screen did not start within 30 s." >&2; exit 1; }
export DISPLAY=":$(cat "$folder/display")"
unset WAYLAND_DISPLAY XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
