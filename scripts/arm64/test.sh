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
. "$(dirname "$0")/../usage.sh"
require_build_dir "$0" "$@"
usage() { echo "Usage: scripts/arm64/test.sh [--core] BUILD_DIR" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
core=()
if [ "${1:-}" = --core ]; then
    core=(--core)
    shift
fi
[ $# -eq 1 ] || usage
build=$1
"$root/scripts/arm64/build.sh" "${core[@]}" "$build"
cd "$build"
ctest --output-on-failure -j "${JOBS:-$(nproc)}"
