#!/bin/bash
# The Windows build of Kalvedo: configures BUILD_DIR for MinGW-w64 against
# the libraries deps.sh provides, builds TARGETS (default: the program and
# its two packages).
#
#   scripts/windows/build.sh [--core] BUILD_DIR [TARGET ...]
#
# --core builds only the number core and its tests, which need no Qt.
set -euo pipefail
. "$(dirname "$0")/../cross.sh"
cross_arguments "$0" "$@"
if [ "$core" = yes ]; then
    prefixes=$("$cross_root/scripts/windows/deps.sh" --core)
    options=(-DKALVEDO_WITH_UI=OFF)
    default=all
else
    prefixes=$("$cross_root/scripts/windows/deps.sh")
    options=()
    default=windows-packages
fi
cross_ccache
cross_build "$build" "$default" "${ccache[@]}" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$cross_root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$prefixes" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVEDO_BUILD_TESTS=ON -DKALVEDO_WITH_BENCH=OFF
