#!/bin/bash
# The Windows tests under Wine: the core and reference tests, the window
# tests on Qt's offscreen platform, and the installer's test on a virtual
# screen.
#
#   scripts/windows/test.sh [--core] BUILD_DIR
#
# --core builds and runs only the number core's and the reference's tests,
# which need no Qt (CI runs these).
set -euo pipefail
. "$(dirname "$0")/../usage.sh"
require_build_dir "$0" "$@"
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$1" = --core ]; then
    "$root/scripts/windows/build.sh" --core "$2" all
    build=$2
else
    "$root/scripts/windows/build.sh" "$1" all windows-packages
    build=$1
fi
# The tests share one Wine prefix and its server, ended after the run.
. "$root/scripts/windows/cache.sh"
export WINEPREFIX=${WINEPREFIX:-$kalvedo_windows_cache/wine-tests}
cd "$build"
status=0
ctest --output-on-failure -j "${JOBS:-$(nproc)}" || status=$?
wineserver -k 2>/dev/null || true
exit $status
