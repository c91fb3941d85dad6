#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# and any more a script names (bash install-deps.sh clang ...), skipping
# those already present.
set -euo pipefail

# Wayland desktops: Qt's Wayland plugin, so that Qt may choose the platform
# there instead of running through XWayland.
# Reading aloud: Qt's text-to-speech (its headers need qt6-declarative-dev's
# QtQmlIntegration on Debian 12) with speech-dispatcher and espeak-ng's voices.
# The accessibility check: a D-Bus session, the AT-SPI registry, its Python
# client and xdotool for the keys. The keyboard-only run: xdotool again, and
# xclip to read what Ctrl+C copied. The install check: the desktop entry and
# metainfo validators, and xprop for the window's class and icon. The Wayland
# run: weston, and ImageMagick for its screenshots.
packages=(cmake g++ make ccache qt6-base-dev qt6-qpa-plugins libgtest-dev libgmock-dev libbenchmark-dev
          qt6-wayland fonts-liberation xvfb xauth
          qt6-svg-dev desktop-file-utils appstream x11-utils
          qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher-espeak-ng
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
