#!/usr/bin/env bash
# Start-up of Kalvedo against the minimal Qt 6 Widgets program, counted in
# machine instructions from the first instruction of the process to the
# first paint of its first window (valgrind's callgrind). Unlike a time, the
# count does not depend on what else the machine is doing, so it reproduces
# from run to run and from machine to machine with the same packages.
#
#   scripts/startup_count.sh [build directory]
#
# Both programs run offscreen with the first-paint probe preloaded, which
# ends them the moment their first window has been painted. Each is run once
# first without valgrind, so that both find fontconfig's caches made. The
# callgrind files are kept next to the programs for callgrind_annotate
# (--inclusive=yes shows where the instructions go). Goal: at most 1.40.
set -euo pipefail
build=${1:-build-release}
kalvedo=$build/ui/explorer/kalvedo
minimal=$build/bench/minimal_window
probe=$build/bench/libfirst_paint_probe.so
for f in "$kalvedo" "$minimal" "$probe"; do
  [ -e "$f" ] || { echo "startup_count: $f is missing; build the targets kalvedo and bench_startup" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "startup_count: valgrind is not installed" >&2; exit 1; }

# Same start for both and for every run: no window system, no session bus,
# Qt's hash tables unseeded.
run() {
  env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 \
    LD_PRELOAD="$(realpath "$probe")" KALVEDO_FIRST_PAINT_FD=1 KALVEDO_FIRST_PAINT_EXIT=1 "$@"
}

count() { # program name -> instructions to the first paint
  local out=$build/bench/callgrind.$2.out
  run timeout 60 "$1" >/dev/null 2>&1 || true
  if ! run timeout 600 valgrind --tool=callgrind --callgrind-out-file="$out" "$1" 2>"$out.log" |
      grep -q '^painted '; then
    echo "startup_count: $1 reported no first paint (see $out.log)" >&2
    exit 1
  fi
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

minimal_ir=$(count "$minimal" minimal)
kalvedo_ir=$(count "$kalvedo" kalvedo)
printf 'Instructions to the first paint (callgrind), offscreen\n'
printf '%-24s %14s\n' "minimal Qt program" "$(awk -v n="$minimal_ir" 'BEGIN { printf "%.1f M", n / 1e6 }')"
printf '%-24s %14s\n' "Kalvedo" "$(awk -v n="$kalvedo_ir" 'BEGIN { printf "%.1f M", n / 1e6 }')"
awk -v k="$kalvedo_ir" -v m="$minimal_ir" \
  'BEGIN { printf "ratio Kalvedo / minimal: %.2f (goal <= 1.40)\n", k / m }'
printf 'Where they go: callgrind_annotate --inclusive=yes %s\n' "$build/bench/callgrind.kalvedo.out"
