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
. "$(dirname "$0")/../cross.sh"
cross_arguments "$0" "$@"
[ ${#targets[@]} -eq 0 ] || cross_usage "$0"
if [ "$core" = yes ]; then
    "$cross_root/scripts/windows/build.sh" --core "$build" all
else
    "$cross_root/scripts/windows/build.sh" "$build" all windows-packages
fi
# The tests share one Wine prefix and its server, ended after the run.
WINEPREFIX=${WINEPREFIX:-$(kalvedo_cache windows)/wine-tests}
export WINEPREFIX
status=0
cross_ctest "$build" || status=$?
wineserver -k 2>/dev/null || true
exit $status
