#!/bin/bash
# The arm64 build of Kalvedo: configures BUILD_DIR for Debian's aarch64
# compiler against Debian's arm64 packages (multiarch; `scripts/setup.sh
# arm64` installs them), builds TARGETS (default: everything, then the
# Debian package BUILD_DIR/kalvedo_<version>_arm64.deb).
#
#   scripts/arm64/build.sh [--core] BUILD_DIR [TARGET ...]
#
# --core builds only the number core and its tests, which need no Qt.
# KALVEDO_ARM64_TESTING=OFF configures the program alone, without the tests
# and benchmarks (scripts/release.sh).
set -euo pipefail
. "$(dirname "$0")/../usage.sh"
require_build_dir "$0" "$@"
usage() { echo "Usage: scripts/arm64/build.sh [--core] BUILD_DIR [TARGET ...]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
testing=${KALVEDO_ARM64_TESTING:-ON}
options=(-DKALVEDO_WITH_BENCH="$testing")
targets=(all package)
if [ "${1:-}" = --core ]; then
    shift
    options=(-DKALVEDO_WITH_UI=OFF -DKALVEDO_WITH_BENCH=OFF)
    targets=(all)
fi
[ $# -gt 0 ] || usage
build=$1
shift
[ $# -eq 0 ] || targets=("$@")

command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVEDO_BUILD_TESTS="$testing" -DKALVEDO_WERROR="${WERROR:-OFF}"
for target in "${targets[@]}"; do
    cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "$target"
done
