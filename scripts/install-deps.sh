#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# and any more a script names (bash install-deps.sh clang ...), skipping
# those already present.
set -euo pipefail

# Wayland desktops: Qt's Wayland plugin, so that Qt may choose the platform
# there instead of running through XWayland.
# Reading aloud: speech-dispatcher's own client library (pkg-config finds
# it) with the service and espeak-ng's voices; its check plays into a null
# sink of a private PulseAudio, since espeak-ng reports a text's end only
# where it has a sound output, and speaks as a screen reader through the
# service's Python client.
# The accessibility check: a D-Bus session, the AT-SPI registry, its Python
# client and xdotool for the keys. The keyboard-only run: xdotool again, and
# xclip to read what Ctrl+C copied. The install check: the desktop entry and
# metainfo validators, and xprop for the window's class and icon. The Wayland
# run: weston, and ImageMagick for its screenshots.
packages=(cmake g++ make ccache qt6-base-dev qt6-qpa-plugins libgtest-dev libgmock-dev libbenchmark-dev
          qt6-wayland fonts-liberation xvfb xauth
          qt6-svg-dev desktop-file-utils appstream x11-utils
          pkg-config libspeechd-dev speech-dispatcher-espeak-ng pulseaudio python3-speechd
          dbus-daemon at-spi2-core python3-pyatspi xdotool xclip weston imagemagick "$@")
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
