#!/bin/bash
# The WebAssembly build of Kalvedo: configures BUILD_DIR/cmake with Qt for
# WebAssembly from deps.sh, builds TARGETS (default: the page and its zip,
# written to BUILD_DIR itself).
#
#   scripts/web/build.sh [--core] BUILD_DIR [TARGET ...]
#
# --core builds only the number core and its tests, which need no Qt.
set -euo pipefail
. "$(dirname "$0")/../cross.sh"
cross_arguments "$0" "$@"
. "$cross_root/scripts/web/env.sh"
page=$(mkdir -p "$build" && cd "$build" && pwd)
if [ "$core" = yes ]; then
    prefixes=$("$cross_root/scripts/web/deps.sh" --core)
    options=(-DKALVEDO_WITH_UI=OFF -DCMAKE_TOOLCHAIN_FILE="$cross_root/cmake/emscripten-node.cmake"
             -DKALVEDO_WITH_REFERENCE="${KALVEDO_WEB_REFERENCE:-ON}")
    default=all
else
    prefixes=$("$cross_root/scripts/web/deps.sh" --program)
    qt=${prefixes%%;*}
    options=(-DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
             -DQT_CHAINLOAD_TOOLCHAIN_FILE="$cross_root/cmake/emscripten-node.cmake" -DKALVEDO_WEB_PAGE="$page")
    default=web-page
fi
# Libraries and packages are looked for only in the WebAssembly prefixes.
# Optimised for size: every pupil downloads the program. This machine's rcc
# would compress resources with zstd, which Qt for WebAssembly is built
# without.
cross_build "$page/cmake" "$default" "${options[@]}" \
    -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_FIND_ROOT_PATH="$prefixes" -DCMAKE_AUTORCC_OPTIONS=--no-zstd \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DKALVEDO_BUILD_TESTS="${KALVEDO_WEB_TESTS:-OFF}" -DKALVEDO_WITH_BENCH=OFF \
    -DKALVEDO_TEST_PACKAGING=OFF -DKALVEDO_WEB_FLOOR="${KALVEDO_WEB_FLOOR:-OFF}"
