#!/bin/bash
# The Windows build of Kalvedo: configures BUILD_DIR for MinGW-w64 against
# the libraries deps.sh provides, builds TARGETS (default: the program and
# its two packages).
#
#   scripts/windows/build.sh [--core] BUILD_DIR [TARGET ...]
#
# --core builds only the number core and its tests, which need no Qt.
set -euo pipefail
. "$(dirname "$0")/../usage.sh"
require_build_dir "$0" "$@"
root=$(cd "$(dirname "$0")/../.." && pwd)
options=()
if [ "$1" = --core ]; then
    shift
    prefixes=$("$root/scripts/windows/deps.sh" --core)
    options=(-DKALVEDO_WITH_UI=OFF)
else
    prefixes=$("$root/scripts/windows/deps.sh")
fi
build=$1
shift
targets=("${@:-windows-packages}")

command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$prefixes" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVEDO_BUILD_TESTS=ON -DKALVEDO_WITH_BENCH=OFF \
    -DKALVEDO_WERROR="${WERROR:-OFF}"
for target in "${targets[@]}"; do
    cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "$target"
done
