#!/bin/bash
# The WebAssembly build of Kalvedo: configures BUILD_DIR/cmake with Qt for
# WebAssembly from deps.sh, builds TARGETS (default: the page and its zip,
# written to BUILD_DIR itself).
#
#   scripts/web/build.sh [--core] BUILD_DIR [TARGET ...]
#
# --core builds only the number core and its tests, which need no Qt.
set -euo pipefail
. "$(dirname "$0")/../usage.sh"
require_build_dir "$0" "$@"
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/web/env.sh"
core=no
if [ "${1:-}" = --core ]; then
    core=yes
    shift
fi
page=$(mkdir -p "$1" && cd "$1" && pwd)
shift
build=$page/cmake
options=()
if [ $core = yes ]; then
    prefixes=$("$root/scripts/web/deps.sh" --core)
    options=(-DKALVEDO_WITH_UI=OFF -DCMAKE_TOOLCHAIN_FILE="$root/cmake/emscripten-node.cmake"
             -DKALVEDO_WITH_REFERENCE="${KALVEDO_WEB_REFERENCE:-ON}")
    targets=("${@:-all}")
else
    prefixes=$("$root/scripts/web/deps.sh" --program)
    qt=${prefixes%%;*}
    options=(-DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
             -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/emscripten-node.cmake" -DKALVEDO_WEB_PAGE="$page")
    targets=("${@:-web-page}")
fi
# A folder configured with other prefixes (a new recipe of Qt's) starts
# afresh: CMake would go on using the packages it found before.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "KALVEDO_WEB_PREFIXES:INTERNAL=$prefixes" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
# Libraries and packages are looked for only in the WebAssembly prefixes.
# Optimised for size: every pupil downloads the program. This machine's rcc
# would compress resources with zstd, which Qt for WebAssembly is built
# without.
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" \
    -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_FIND_ROOT_PATH="$prefixes" -DKALVEDO_WEB_PREFIXES:INTERNAL="$prefixes" \
    -DCMAKE_AUTORCC_OPTIONS=--no-zstd \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DKALVEDO_BUILD_TESTS="${KALVEDO_WEB_TESTS:-OFF}" -DKALVEDO_WITH_BENCH=OFF \
    -DKALVEDO_TEST_PACKAGING=OFF -DKALVEDO_WERROR="${WERROR:-OFF}" -DKALVEDO_WEB_FLOOR="${KALVEDO_WEB_FLOOR:-OFF}"
for target in "${targets[@]}"; do
    cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "$target"
done
