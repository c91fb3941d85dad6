#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds in Release and starts the reader.
# The program keeps its files in its own folder, build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target lumivar
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/lumivar"
fi
echo "No display found: starting the reader on a virtual 1920x1080 screen (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$root/build/lumivar"
