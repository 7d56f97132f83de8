#!/bin/bash
# `make web-bench`: Kalvedo's page against the least Qt Widgets program's,
# both built for WebAssembly the same way: the bytes a browser downloads
# (as they are and gzip-compressed, as a web server would send them) and the
# time from loading the page to the first frame drawn on its canvas, in a
# headless Chromium with nothing kept from earlier visits.
#
#   scripts/web/bench.sh BUILD_DIR [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
page=$1
KALVEDO_WEB_FLOOR=ON "$root/scripts/web/build.sh" "$page" web-page web-floor
/usr/bin/python3 "$root/bench/web_bench.py" "$page" "${2:-7}"
