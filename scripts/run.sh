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
echo "No display found: starting the reader on a virtual 1920x1080 screen (Xvfb)."
exec bash "$root/scripts/virtual-screen.sh" 1920x1080 "$root/build/lumivar"
