#!/usr/bin/env bash
# The build and test scripts of the other systems, started without their
# build folder (or with --core alone): each prints its usage and stops with
# 2, before it installs, downloads or builds anything.
# Usage: usage_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
status=0
for script in windows/build.sh windows/test.sh arm64/build.sh arm64/test.sh web/build.sh web/test.sh; do
  for arguments in "" "--core"; do
    # shellcheck disable=SC2086 # no arguments at all, or the one word
    output=$("$source_dir/scripts/$script" $arguments 2>&1)
    code=$?
    if [ $code -ne 2 ] || [[ $output != "usage: scripts/$script "* ]]; then
      echo "FAIL: scripts/$script $arguments ended with $code and said: $output" >&2
      status=1
    fi
  done
done
[ $status -ne 0 ] || echo ok
exit $status
