#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Galilean need.
# Safe to run any number of times: it installs only what is missing, and uses
# sudo only when not already root.
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  libsdl2-dev libx11-dev libpng-dev liberfa-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-dev python3-icalendar
  xvfb xdotool x11-apps x11-utils imagemagick
  emscripten chromium nodejs
  mandoc dpkg-dev file lintian
)
command -v npm >/dev/null 2>&1 || packages+=(npm)  # a nodejs from elsewhere brings its own npm

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
