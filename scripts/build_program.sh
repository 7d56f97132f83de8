#!/usr/bin/env bash
# What `make run` does before it starts Kalvedo, told in one line: installs
# the Debian packages that are missing, configures a new build folder
# without the tests, and builds only the program. Everything these steps
# print goes to BUILD_DIR/make-run.log; the terminal shows one progress line,
# and where the log is when a step fails.
#   scripts/build_program.sh BUILD_DIR JOBS [CMAKE_ARG ...]
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: scripts/build_program.sh BUILD_DIR JOBS [CMAKE_ARG ...]" >&2
  exit 2
fi
build=$1 jobs=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build"
log=$(cd "$build" && pwd)/make-run.log
: >"$log"

# On a terminal the line is rewritten in place; elsewhere each step is a line.
say() {
  if [ -t 1 ]; then printf '\r\033[K%s' "$*"; else printf '%s\n' "$*"; fi
}
failed() {
  [ -t 1 ] && printf '\n'
  echo "$1 failed. What happened is in $log" >&2
  tail -n 5 "$log" >&2
  exit 1
}

say "Kalvedo: checking the Debian packages (missing ones are installed with administrator rights; the first time takes a few minutes) ..."
"$here/setup.sh" build >>"$log" 2>&1 || failed "Installing the Debian packages"

if [ ! -f "$build/CMakeCache.txt" ]; then
  say "Kalvedo: configuring the build ..."
  cmake -S "$here/.." -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVEDO_BUILD_TESTS=OFF \
    -DKALVEDO_WITH_BENCH=OFF "$@" >>"$log" 2>&1 || failed "Configuring the build"
fi

# CMake's own progress, "[ 42%] Building ...", becomes the percentage.
say "Kalvedo: building ..."
set +e
cmake --build "$build" -j "$jobs" --target kalvedo 2>&1 | tee -a "$log" |
  sed -un 's/^\[ *\([0-9]*\)%\].*/\1/p' | while read -r percent; do say "Kalvedo: building ... $percent %"; done
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || failed "Building Kalvedo"
say "Kalvedo is built."
[ ! -t 1 ] || printf '\n'
