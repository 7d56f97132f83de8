#!/usr/bin/env bash
# Starts Kalvedo from a build folder.
set -euo pipefail
build=${1:-build}
program="$build/ui/explorer/kalvedo"
if [ ! -x "$program" ]; then
  echo "Kalvedo is built, but its main window is not part of this version yet."
  exit 0
fi
exec "$program"
