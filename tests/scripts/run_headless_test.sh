#!/usr/bin/env bash
# `make run` on a machine with no display: scripts/run.sh serves Kalvedo over
# VNC with a password, on 127.0.0.1 only, with a window manager. Seen from
# the outside as a teacher would: the printed port and password, a VNC
# client from Debian, the pixels of its snapshot.
# Usage: run_headless_test.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1 build=$2 scratch=$3
convert=$(command -v convert-im6.q16 || command -v convert)

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"

# Every run in a session of its own, so that ending it reaches all it started.
runs=()
holder=
cleanup() {
  local pid
  for pid in "${runs[@]}" $holder; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${runs[@]}" $holder; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# start_run NAME [VAR=VALUE ...]: scripts/run.sh with no display at all.
start_run() {
  local name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" setsid "$source_dir/scripts/run.sh" "$build" \
    >"$scratch/$name.out" 2>"$scratch/$name.err" &
  runs+=($!)
  eval "${name}_pid=$!"
}

# poll SECONDS COMMAND...: true once the command succeeds within the time.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

ended() { ! kill -0 "$1" 2>/dev/null; }
served_or_ended() { grep -q '^ *password ' "$scratch/$1.out" || ended "$2"; }
printed_port() { sed -n 's/^ *address *127\.0\.0\.1, port \([0-9]*\) .*/\1/p' "$scratch/$1.out"; }
printed_password() { sed -n 's/^ *password *\([^ ]*\)$/\1/p' "$scratch/$1.out"; }
password_file() { sed -n 's/^ *vncviewer -passwd \([^ ]*\) .*/\1/p' "$scratch/$1.out"; }

# The local addresses listening on a TCP port.
listening_on() { ss -ltnH "sport = :$1" | awk '{ print $4 }' | sort -u | tr '\n' ' '; }

# The local addresses on which the processes of a run (its process group)
# listen for TCP connections.
run_listens_on() {
  local stat fields pids=" "
  for stat in /proc/[0-9]*/stat; do
    fields=$(cat "$stat" 2>/dev/null) || continue
    read -r -a fields <<<"${fields##*) }"
    [ "${fields[2]}" = "$1" ] && pids+="${stat//[!0-9]/} "
  done
  ss -ltnpH | awk -v pids="$pids" '{
    rest = $0
    while (match(rest, /pid=[0-9]+/)) {
      if (index(pids, " " substr(rest, RSTART + 4, RLENGTH - 4) " ")) { print $4; break }
      rest = substr(rest, RSTART + RLENGTH) } }' | sort -u | tr '\n' ' '
}

# The security types a VNC server offers (RFB 3.8): 2 is a password, 1 none.
security_types() {
  exec 4<>"/dev/tcp/127.0.0.1/$1"
  head -c 12 <&4 >/dev/null
  printf 'RFB 003.008\n' >&4
  local count
  count=$(head -c 1 <&4 | od -An -tu1 | tr -d ' ')
  head -c "$count" <&4 | od -An -tu1 | xargs
  exec 4<&-
}

# snapshot PORT PASSWORD OUT.jpg: one picture of the screen through VNC.
snapshot() {
  local pwfile=$scratch/client-passwd
  rm -f "$pwfile" "$3"
  x11vnc -storepasswd "$2" "$pwfile" >/dev/null 2>&1
  timeout 60 vncsnapshot -quiet -nojpeg -nocursor -passwd "$pwfile" "127.0.0.1::$1" "$3" \
    >/dev/null 2>&1 </dev/null && [ -s "$3" ]
}

# The window on the picture, read down the column through the longest blue
# run (the main window's client area is 504 pixels high). Prints three
# heights: the blue run, the rows above it up to the desktop (menu bar and
# title bar), and among those the rows of a colour that is neither the
# desktop's nor the menu bar's: the title bar.
pixels() { "$convert" "$@" -depth 8 rgb:- | od -An -tu1 -v -w3; }
framed_window() {
  local column
  read -r best x top < <(pixels "$1" | awk -v W=1024 '
    { i = NR - 1; x = i % W; y = int(i / W)
      if ($3 > 180 && $1 < 90 && $2 < 90) {
        run[x] = (last[x] == y - 1 && y > 0) ? run[x] + 1 : 1; last[x] = y
        if (run[x] > best) { best = run[x]; bx = x; by = y - run[x] + 1 } } }
    END { print best + 0, bx + 0, by + 0 }')
  [ "$best" -gt 0 ] || { echo 0 0 0; return; }
  desktop=$(pixels "$1" -crop 1x1+0+0 +repage)
  column=$(pixels "$1" -crop "1x$top+$x+0" +repage | tac)
  awk -v best="$best" -v desktop="$desktop" -v menu="$(sed -n 3p <<<"$column")" '
    function near(a, b) { split(a, p, " "); split(b, q, " ")
      return (p[1]-q[1])^2 + (p[2]-q[2])^2 + (p[3]-q[3])^2 < 1200 }
    near($0, desktop) { exit }
    { above++; if (!near($0, menu)) title++ }
    END { print best, above + 0, title + 0 }' <<<"$column"
}

# A free TCP port for the run, away from the VNC ports near 5900 and below
# the ports the system hands out to connections itself. Runs of this test
# side by side take turns for a port by a lock on it, held to the end.
read -r ephemeral _ </proc/sys/net/ipv4/ip_local_port_range
port=
for _ in $(seq 50); do
  candidate=$((20000 + RANDOM % (ephemeral - 20000)))
  exec {port_lock}>"${TMPDIR:-/tmp}/kalvedo-test-port-$candidate.lock"
  if flock -n "$port_lock" && [ -z "$(listening_on "$candidate")" ]; then port=$candidate; break; fi
  exec {port_lock}>&-
done
[ -n "$port" ] || fail "no free port found"

# --- A run on a chosen port ------------------------------------------------
start_run main KALVEDO_VNC_PORT="$port"
poll 180 served_or_ended main "$main_pid" || fail "run.sh printed no address in 180 s"
ended "$main_pid" && fail "run.sh ended early: $(cat "$scratch/main.err")"
[ "$(printed_port main)" = "$port" ] || fail "printed port '$(printed_port main)', asked for $port"
password=$(printed_password main)
[ ${#password} -eq 8 ] || fail "printed password '$password' is not eight characters"
[ "$(grep -c -F -- "$password" "$scratch/main.out")" -eq 1 ] || fail "the password is printed more than once"

# The password file: readable by the user alone, in a private folder.
pwfile=$(password_file main)
[ -f "$pwfile" ] || fail "no password file '$pwfile'"
[ "$(stat -c %a "$pwfile")" = 600 ] || fail "password file mode $(stat -c %a "$pwfile")"
private=$(dirname "$pwfile")
[ "$(stat -c %a "$private")" = 700 ] || fail "folder of the password file has mode $(stat -c %a "$private")"

# Listening on 127.0.0.1 only, asking for a password.
[ "$(listening_on "$port")" = "127.0.0.1:$port " ] || fail "port $port listens on: $(listening_on "$port")"
[ "$(run_listens_on "$main_pid")" = "127.0.0.1:$port " ] || fail "the run listens on: $(run_listens_on "$main_pid")"
[ "$(security_types "$port")" = 2 ] || fail "security types offered: $(security_types "$port")"

# With the printed password: the main window, blue, under a menu bar and a
# title bar.
window=
seen_window() {
  snapshot "$port" "$password" "$scratch/main.jpg" || return 1
  read -r blue frame title < <(framed_window "$scratch/main.jpg")
  window="blue $blue, frame $frame, title bar $title"
  [ "$blue" -ge 480 ]
}
poll 180 seen_window || fail "no main window on the VNC screen within 180 s ($window); see $scratch/main.jpg"
[ "$title" -ge 12 ] || fail "the main window has no title bar ($window); see $scratch/main.jpg"

# Without the password, or with a wrong one: no picture.
snapshot "$port" wrong123 "$scratch/wrong.jpg" && fail "a wrong password was let in"
snapshot "$port" "" "$scratch/empty.jpg" && fail "an empty password was let in"

# --- The same port again: taken, said so, nothing false printed ------------
start_run again KALVEDO_VNC_PORT="$port"
poll 180 ended "$again_pid" || fail "a second run on the taken port $port did not end"
grep -q "Port $port on 127.0.0.1 is taken" "$scratch/again.err" ||
  fail "no clear message for the taken port: $(cat "$scratch/again.err")"
grep -q 'address\|password' "$scratch/again.out" && fail "a run that serves nothing printed: $(cat "$scratch/again.out")"

# --- The default port 5900 taken: the next free port, said so -------------
# Held by this test for the length of the case. Another `make run` (another
# test's) gives it back when it ends: it is waited for, since it could give
# 5900 back in the middle of the case. Another program's is left holding it.
kalvedo_run_on_5900() {
  local pid
  for pid in $(ss -ltnpH "sport = :5900" | grep -o 'pid=[0-9]*' | cut -d= -f2); do
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q '/kalvedo-run\.[^/ ]*/passwd' && return 0
  done
  return 1
}
poll 600 eval '! kalvedo_run_on_5900' || fail "another run of Kalvedo held port 5900 for 600 s"
if [ -z "$(listening_on 5900)" ]; then
  setsid python3 -c '
import socket, sys, time
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 5900))
s.listen()
open(sys.argv[1], "w").close()
time.sleep(600)' "$scratch/holding" &
  holder=$!
  poll 180 eval 'test -e "$scratch/holding" || ended "$holder"' || fail "the holder of port 5900 did not start"
fi
if [ -n "$(listening_on 5900)" ]; then
  start_run next
  poll 180 served_or_ended next "$next_pid" || fail "run.sh with 5900 taken printed no address in 180 s"
  next_port=$(printed_port next)
  grep -q "^Port 5900 is taken by another program, so Kalvedo uses port $next_port\.$" "$scratch/next.out" ||
    fail "no word that 5900 is taken: $(cat "$scratch/next.out")"
  [ "$next_port" != 5900 ] || fail "printed port 5900 although it is taken"
  [ "$(run_listens_on "$next_pid")" = "127.0.0.1:$next_port " ] ||
    fail "the run listens on: $(run_listens_on "$next_pid")"
  # Ctrl+C in the terminal: everything ends and the private folder goes.
  next_private=$(dirname "$(password_file next)")
  kill -INT -- "-$next_pid"
  poll 60 ended "$next_pid" || fail "Ctrl+C did not end the run"
  poll 30 eval '! kill -0 -- "-$next_pid" 2>/dev/null' || fail "Ctrl+C left processes of the run behind"
  [ ! -e "$next_private" ] || fail "Ctrl+C left $next_private behind"
else
  echo "port 5900 could not be held; its case is not checked"
fi

# --- Closing the main window through its close box ends the run -----------
DISPLAY=":$(cat "$private/display")" XAUTHORITY=$private/Xauthority wmctrl -F -c Kalvedo
poll 60 ended "$main_pid" || fail "closing the main window did not end the run"
status=0
wait "$main_pid" || status=$?
[ "$status" -eq 0 ] || fail "the run ended with status $status"
[ ! -e "$private" ] || fail "the run left $private behind"
[ -z "$(listening_on "$port")" ] || fail "port $port still listens after the run"
poll 30 eval '! kill -0 -- "-$main_pid" 2>/dev/null' || fail "the run left processes behind"
echo "ok"
