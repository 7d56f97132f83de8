#!/usr/bin/env bash
# Kalvedo started where no display can be reached, once with none named and
# once with one named that does not answer: it says in Slovenian and English
# that it needs a graphical desktop and how to get one, and ends with an
# error code of its own, not Qt's abort.
# Usage: no_display_test.sh [EMULATOR ...] PROGRAM
set -euo pipefail
[ $# -gt 0 ] || { echo "Usage: no_display_test.sh [EMULATOR ...] PROGRAM" >&2; exit 2; }
program=("$@")

fail() { echo "FAIL: $*" >&2; exit 1; }

# A display number that no X server on this machine has taken.
silent=1000
while [ -e "/tmp/.X11-unix/X$silent" ] || [ -e "/tmp/.X$silent-lock" ]; do
  silent=$((silent + 1))
done

run() {
  local case=$1
  shift
  local status=0
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
    timeout 30 "${program[@]}" 2>&1) || status=$?
  case $status in
    0) fail "$case: the program ran and ended with 0" ;;
    124) fail "$case: the program did not end" ;;
    134) fail "$case: Qt's abort (134): $output" ;;
  esac
  grep -qF "Kalvedo ne more odpreti okna: potrebuje grafično namizje" <<<"$output" ||
    fail "$case: no Slovenian explanation in: $output"
  grep -qF "Kalvedo cannot open its window: it needs a graphical desktop" <<<"$output" ||
    fail "$case: no English explanation in: $output"
  grep -qF "make run" <<<"$output" || fail "$case: does not say how to get a desktop: $output"
  if grep -qF "Reinstalling the application" <<<"$output"; then
    fail "$case: Qt's advice to reinstall is still shown: $output"
  fi
  echo "$case: exit $status"
}

run "no display named"
run "display :$silent named but silent" DISPLAY=":$silent"
