#!/usr/bin/env bash
# The long soak run: the soak test of a build, with many more events than in
# `make test` and with several seeds, one after the other. Each run checks
# after every event everything the short one checks. Exits non-zero when a
# run fails; its report names the seed, the event and what came before it.
#   scripts/soak.sh [build] [events] [seed ...]
set -euo pipefail
build=${1:-build}
events=${2:-100000}
shift 2 2>/dev/null || shift $#
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(20240613 7 1989)
status=0
for seed in "${seeds[@]}"; do
  echo "== soak: $events events, seed $seed"
  if ! QT_QPA_PLATFORM=offscreen KALVEDO_SOAK_EVENTS="$events" KALVEDO_SOAK_SEED="$seed" \
       "$build/tests/ui/soak/soak_test" -o -,txt; then
    status=1
    echo "== soak with seed $seed FAILED"
  fi
done
exit $status
