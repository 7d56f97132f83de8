#!/usr/bin/env bash
# Runs every benchmark of a release build, headless.
set -euo pipefail
build=${1:-build-release}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue  # not the build's *_autogen folders
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
