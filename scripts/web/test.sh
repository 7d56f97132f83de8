#!/bin/bash
# Kalvedo's tests for the web build.
#
#   scripts/web/test.sh --core BUILD_DIR   the number core's and the reference's
#                                          tests, built for WebAssembly and run
#                                          under Node
#   scripts/web/test.sh BUILD_DIR          those (in BUILD_DIR-core), then the
#                                          page in BUILD_DIR in a headless Chromium
#                                          (also made a tablet and a phone, and
#                                          read as a screen reader reads it), with
#                                          Orca in Chromium on a virtual screen, in
#                                          Firefox ESR and in WebKitGTK on a
#                                          virtual screen; then the page sent
#                                          compressed, and damaged
set -euo pipefail
. "$(dirname "$0")/../cross.sh"
cross_arguments "$0" "$@"
[ ${#targets[@]} -eq 0 ] || cross_usage "$0"
root=$cross_root
. "$root/scripts/web/env.sh"

core_tests() {
    KALVEDO_WEB_TESTS=ON "$root/scripts/web/build.sh" --core "$1"
    cross_ctest "$1/cmake"
}

if [ "$core" = yes ]; then
    core_tests "$build"
    exit
fi
page=$build
core_tests "$page-core"
"$root/scripts/web/build.sh" "$page"
# The desktop program, offscreen, whose graph the browser's must match.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "${JOBS:-$(nproc)}" --target kalvedo_desktop_graph
/usr/bin/python3 "$root/tests/web/page_test.py" --page "$page" --desktop "$root/build/tests/web/kalvedo_desktop_graph"
/usr/bin/python3 "$root/tests/web/accessibility_test.py" --page "$page"
/usr/bin/python3 "$root/tests/web/orca_page_test.py" --page "$page"
/usr/bin/python3 "$root/tests/web/tablet_test.py" --page "$page" --desktop "$root/build/tests/web/kalvedo_desktop_graph"
/usr/bin/python3 "$root/tests/web/firefox_test.py" --page "$page" --desktop "$root/build/tests/web/kalvedo_desktop_graph"
/usr/bin/python3 "$root/tests/web/webkit_test.py" --page "$page" --desktop "$root/build/tests/web/kalvedo_desktop_graph"
/usr/bin/python3 "$root/tests/web/compression_test.py" --page "$page"
