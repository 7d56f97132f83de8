#!/bin/bash
# The arm64 tests under QEMU's user-mode emulation: the core and reference
# tests, the window tests on Qt's offscreen platform, the Debian package's
# checks and the package installed by apt into a root of Debian for arm64
# (scripts/arm64/root.sh), where the installed program paints its window.
#
#   scripts/arm64/test.sh [--core] BUILD_DIR
#
# --core builds and runs only the number core's and the reference's tests,
# which need no Qt (CI runs these).
set -euo pipefail
. "$(dirname "$0")/../cross.sh"
cross_arguments "$0" "$@"
[ ${#targets[@]} -eq 0 ] || cross_usage "$0"
if [ "$core" = yes ]; then
    "$cross_root/scripts/arm64/build.sh" --core "$build"
else
    "$cross_root/scripts/arm64/build.sh" "$build"
fi
cross_ctest "$build"
