#!/usr/bin/env bash
# Installs the Debian packages Kalvedo needs to build, test and run.
# Does nothing when they are all there. Uses apt-get as root, sudo otherwise.
set -euo pipefail

packages=(
  build-essential g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-base-private-dev
  libjpeg62-turbo-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev
  xvfb          # the desktop test: a private X display
  openbox       # the desktop test: a window manager on it
  xdotool       # the desktop test: keys, clicks, minimising
  wmctrl        # the desktop test: closing, raising, maximising
  python3-xlib  # the desktop test: reading the windows and the screen
)
# Extra packages a target asks for: scripts/setup.sh [extra ...]
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
