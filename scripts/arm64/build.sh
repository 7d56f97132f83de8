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
. "$(dirname "$0")/../cross.sh"
cross_arguments "$0" "$@"
testing=${KALVEDO_ARM64_TESTING:-ON}
if [ "$core" = yes ]; then
    options=(-DKALVEDO_WITH_UI=OFF -DKALVEDO_WITH_BENCH=OFF)
    default=all
else
    options=(-DKALVEDO_WITH_BENCH="$testing")
    default="all package"
fi
cross_ccache
cross_build "$build" "$default" "${ccache[@]}" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$cross_root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVEDO_BUILD_TESTS="$testing"
