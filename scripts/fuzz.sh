#!/usr/bin/env bash
# Runs each libFuzzer target of a fuzz build for a bounded time, starting
# from the seed corpus kept in tests/fuzz/corpus/. What a run finds stays in
# the build folder: new inputs in fuzz-corpus/, failing ones in
# fuzz-failures/. Exits non-zero when a target fails.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for name in text_to_real real_to_text extended; do
  target="$build/tests/fuzz/${name}_fuzz"
  work="$build/fuzz-corpus/$name"
  failures="$build/fuzz-failures"
  mkdir -p "$work" "$failures"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$failures/$name-")
  [ -f "$root/tests/fuzz/$name.dict" ] && options+=(-dict="$root/tests/fuzz/$name.dict")
  echo "== $name, $seconds s"
  if ! "$target" "${options[@]}" "$work" "$root/tests/fuzz/corpus/$name" 2> "$build/$name.log"; then
    status=1
    tail -n 40 "$build/$name.log"
    echo "== $name FAILED; the input is in $failures/, the whole log in $build/$name.log"
    continue
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$build/$name.log" || true
  echo "== $name: no property failed"
done
exit $status
