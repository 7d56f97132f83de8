#!/usr/bin/env bash
# Starts Kalvedo from a build folder. On a machine with no display at all it
# serves the program over VNC, reachable from this machine only.
set -euo pipefail
build=${1:-build}
program="$build/ui/explorer/kalvedo"
if [ ! -x "$program" ]; then
  echo "Kalvedo has not been built in $build." >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

# No display: a virtual X screen, shown through a VNC server that listens on
# 127.0.0.1 only. (Qt's own VNC platform in this Qt version cannot be bound
# to one address, so it would be reachable from the whole network.)
"$(dirname "$0")/setup.sh" xvfb x11vnc
screen=:57
Xvfb "$screen" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb ${vnc:-} 2>/dev/null || true' EXIT
sleep 1
x11vnc -display "$screen" -localhost -rfbport 5900 -forever -shared -nopw -quiet >/dev/null 2>&1 &
vnc=$!
cat <<MSG
There is no display on this machine, so Kalvedo is served over VNC
on 127.0.0.1, port 5900, reachable from this machine only.
Connect with a VNC viewer to localhost:5900, for example:
    vncviewer localhost:5900
From another computer, tunnel it first:
    ssh -L 5900:localhost:5900 <this machine>
Kalvedo ends when you close it (menu "Zapri") or press Ctrl+C here.
MSG
DISPLAY=$screen "$program"
