#!/usr/bin/env bash
# Starts Kalvedo from a build folder: scripts/run.sh [BUILD_DIR]
#
# With a display it simply starts the program. On a machine with no display
# at all it serves the program over VNC, reachable from this machine only:
#   - a virtual X screen (Xvfb, its display number chosen by Xvfb itself,
#     open only to holders of a fresh cookie);
#   - Openbox on it, so that every window has a title bar and a close box
#     and can be moved, and a task bar (tint2) that brings a minimised
#     window back;
#   - x11vnc on 127.0.0.1 only, with a password made for this run.
# The cookie and the password live in a private temporary folder, readable
# by the user alone and removed when the run ends, however it ends.
#
# Ctrl+C in the terminal ends Kalvedo and all the run started, with one
# line; the run then ends without an error, so `make run` does too.
#
# KALVEDO_VNC_PORT chooses the VNC port. Unset, the first free port from
# 5900 on is taken, and a port other than 5900 is said so; a chosen port
# that is taken ends the run with a message.
set -euo pipefail
build=${1:-build}
program="$build/ui/explorer/kalvedo"
if [ ! -x "$program" ]; then
  echo "Kalvedo has not been built in $build." >&2
  exit 1
fi

# Waits for the program, process $1, and gives its exit status. On a
# terminal, Ctrl+C reaches this script as a character instead of as a
# signal to every process of the terminal (make among them, which would
# report an error): the script ends the program itself and says so. The
# terminal reads one character at a time, giving up after half a second.
terminal=
wait_for_program() {
  local pid=$1 key
  if [ -t 0 ] && terminal=$(stty -g 2>/dev/null); then
    stty -isig -icanon -echo min 0 time 5
    while kill -0 "$pid" 2>/dev/null; do
      key=$(dd bs=1 count=1 2>/dev/null | od -An -tx1 | tr -d ' ')
      if [ "$key" = 03 ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        restore_terminal
        echo "Kalvedo ended: Ctrl+C was pressed."
        return 0
      fi
    done
    restore_terminal
  fi
  wait "$pid"
}
restore_terminal() {
  [ -z "$terminal" ] || stty "$terminal" 2>/dev/null || true
  terminal=
}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  trap restore_terminal EXIT
  "$program" &
  wait_for_program $!
  exit
fi

"$(dirname "$0")/setup.sh" headless >/dev/null

umask 077
private=$(mktemp -d "${TMPDIR:-/tmp}/kalvedo-run.XXXXXXXX")
pids=()
# Ends what the run started, newest first, and removes the private folder;
# a second Ctrl+C does not cut this short, and what does not end within
# five seconds is killed. The run ends only once all it started has: its
# VNC port is then free again.
finish() {
  trap '' INT TERM HUP
  restore_terminal
  local pid tenths alive
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for ((tenths = 0; tenths < 50; tenths++)); do
    alive=
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=yes; done
    [ -n "$alive" ] || break
    sleep 0.1
  done
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$private"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

fail() {
  echo "$*" >&2
  exit 1
}

# Waits up to $1 seconds until the command that follows succeeds; fails
# early once the process $2 has ended.
wait_for() {
  local seconds=$1 pid=$2 tenths=0
  shift 2
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || return 1
    tenths=$((tenths + 1))
    [ "$tenths" -le $((seconds * 10)) ] || return 1
    sleep 0.1
  done
}

# The X cookie, written for any display number (family "wild", no number),
# since Xvfb picks the number only when it starts.
export XAUTHORITY=$private/Xauthority
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" |
  xauth -q -f "$XAUTHORITY" nmerge - 2>/dev/null

Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 1024x768x24 \
  3>"$private/display" >"$private/xvfb.log" 2>&1 &
pids=($! "${pids[@]}")
wait_for 60 "${pids[0]}" test -s "$private/display" ||
  fail "The virtual screen (Xvfb) did not start: $(tail -n 3 "$private/xvfb.log")"
export DISPLAY=":$(head -n 1 "$private/display")"

# Openbox with Debian's settings, except for the desktop's own menu, which
# is left empty: a right click beside the windows offers nothing to start.
mkdir -p "$private/config/openbox"
cat >"$private/config/openbox/menu.xml" <<'MENU'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_menu xmlns="http://openbox.org/3.4/menu">
  <menu id="root-menu" label="Kalvedo"/>
</openbox_menu>
MENU
XDG_CONFIG_HOME=$private/config openbox --sm-disable \
  --startup "touch '$private/window-manager-ready'" >"$private/openbox.log" 2>&1 &
pids=($! "${pids[@]}")
wait_for 60 "${pids[0]}" test -e "$private/window-manager-ready" ||
  fail "The window manager (Openbox) did not start: $(tail -n 3 "$private/openbox.log")"

# A task bar along the bottom with a button for each window: a click on it
# brings a minimised window back. Nothing else is on it.
mkdir -p "$private/config/tint2"
cat >"$private/config/tint2/tint2rc" <<'TINT2'
panel_items = T
panel_size = 100% 28
panel_position = bottom center horizontal
panel_layer = top
strut_policy = follow_size
rounded = 0
border_width = 1
background_color = #d4d0c8 100
border_color = #808080 100
rounded = 0
border_width = 1
background_color = #ffffff 100
border_color = #404040 100
panel_background_id = 1
task_background_id = 2
task_active_background_id = 2
task_iconified_background_id = 2
taskbar_mode = single_desktop
task_text = 1
task_icon = 1
task_centered = 0
task_maximum_size = 220 28
task_padding = 4 2 4
task_font_color = #000000 100
task_iconified_font_color = #000000 100
mouse_left = toggle_iconify
TINT2
XDG_CONFIG_HOME=$private/config tint2 -c "$private/config/tint2/tint2rc" >"$private/tint2.log" 2>&1 &
pids=($! "${pids[@]}")

# VNC passwords are at most eight characters. The file is in VNC's own
# format (the password DES-encrypted with VNC's fixed key), written so that
# the password never shows in a command line.
password=$(LC_ALL=C tr -dc 'a-km-np-z2-9' </dev/urandom 2>/dev/null | head -c 8 || true)
printf '%s' "$password" | openssl enc -provider legacy -provider default -des-ecb \
  -K e84ad660c4721ae0 -nopad -nosalt -out "$private/passwd"

if [ -n "${KALVEDO_VNC_PORT:-}" ]; then
  port_option=(-rfbport "$KALVEDO_VNC_PORT")
else
  port_option=(-autoport 5900)
fi
# 127.0.0.1 only: -noipv6 alone still leaves an IPv6 socket on every
# address at port 5900, which -rfbportv6 -1 closes.
x11vnc -display "$DISPLAY" -auth "$XAUTHORITY" -norc -rfbauth "$private/passwd" \
  -listen 127.0.0.1 -allow 127.0.0.1 -noipv6 -rfbportv6 -1 "${port_option[@]}" -forever -shared \
  >"$private/x11vnc.out" 2>"$private/x11vnc.log" &
pids=($! "${pids[@]}")
if ! wait_for 60 "${pids[0]}" grep -q '^PORT=' "$private/x11vnc.out"; then
  if grep -q 'could not obtain listening port' "$private/x11vnc.log"; then
    fail "Port ${KALVEDO_VNC_PORT:-5900} on 127.0.0.1 is taken by another program, so Kalvedo" \
      "cannot be served there. Choose a free port with KALVEDO_VNC_PORT=<port>," \
      "or leave KALVEDO_VNC_PORT unset to take the first free port from 5900 on."
  fi
  fail "The VNC server (x11vnc) did not start: $(tail -n 3 "$private/x11vnc.log")"
fi
port=$(sed -n 's/^PORT=\([0-9]*\).*/\1/p' "$private/x11vnc.out" | head -n 1)

if [ -z "${KALVEDO_VNC_PORT:-}" ] && [ "$port" != 5900 ]; then
  echo "Port 5900 is taken by another program, so Kalvedo uses port $port."
fi
cat <<MSG
There is no display on this machine, so Kalvedo is served over VNC:
    address   127.0.0.1, port $port (reachable from this machine only)
    password  $password
Connect with a VNC viewer: on Debian or Ubuntu TigerVNC's viewer (package
tigervnc-viewer), on Windows TigerVNC or TightVNC Viewer; for example:
    vncviewer 127.0.0.1::$port
    vncviewer -passwd $private/passwd 127.0.0.1::$port
From another computer, tunnel it first:
    ssh -L 5900:127.0.0.1:$port <this machine>
The password and its file last for this run only.
Kalvedo ends when you close it (menu "Zapri") or press Ctrl+C here.
MSG

# Qt's runtime folder, too, lives and ends with the run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$private/runtime
  mkdir "$XDG_RUNTIME_DIR"
fi
QT_QPA_PLATFORM=xcb "$program" &
pids=($! "${pids[@]}")
status=0
wait_for_program "${pids[0]}" || status=$?
exit "$status"
