#!/usr/bin/env bash
# A cross build's Debian package as a school's arm64 computer takes it: in a
# fresh copy of a minimal root of Debian for arm64 (scripts/arm64/root.sh),
# apt installs the package with the dependencies it declares, from Debian's
# archive, and the installed program, started on Qt's offscreen platform
# with nothing of this machine's libraries, paints its main window: the
# first-paint probe (bench/first_paint_probe.cpp), loaded into it, says so.
# Needs root (chroot, mounts). Usage: debian_root_test.sh DEB PROBE SCRATCH_DIR
set -euo pipefail
[ $# -eq 3 ] || { echo "Usage: debian_root_test.sh DEB PROBE SCRATCH_DIR" >&2; exit 2; }
deb=$1 probe=$2 scratch=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
root=$scratch/root

fail() { echo "FAIL: $*" >&2; exit 1; }

. "$source_dir/scripts/cross.sh"
archives=$(kalvedo_cache arm64)/archives
# The rest runs in a mount namespace of its own, so that /proc, /dev and
# apt's cache bound into the root go away with it, however the test ends.
if [ "${KALVEDO_ROOT_TEST_INSIDE:-}" != 1 ]; then
  [ -f "$deb" ] || fail "no $deb: build the package first (make arm64)"
  base=$("$source_dir/scripts/arm64/root.sh")
  rm -rf "$scratch"
  mkdir -p "$root" "$archives"
  tar -xf "$base" -C "$root"
  cp "$deb" "$root/tmp/kalvedo.deb"
  cp "$probe" "$root/tmp/first_paint_probe.so"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  KALVEDO_ROOT_TEST_INSIDE=1 exec unshare --mount --propagation private "$0" "$@"
fi

mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --bind "$archives" "$root/var/cache/apt/archives"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root "$@"; }

in_root apt-get update -qq >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get update"; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/kalvedo.deb \
  >>"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt could not install the package"; }
[ "$(in_root dpkg-query -W -f='${Status} ${Architecture}' kalvedo)" = "install ok installed arm64" ] ||
  fail "kalvedo is not installed for arm64"
[ "$(in_root sh -c 'command -v kalvedo')" = /usr/bin/kalvedo ] || fail "no kalvedo on the root's PATH"

# A session's private runtime folder, as a desktop gives one.
mkdir -m 700 "$root/run/user-0"
status=0
in_root env XDG_RUNTIME_DIR=/run/user-0 QT_QPA_PLATFORM=offscreen LD_PRELOAD=/tmp/first_paint_probe.so KALVEDO_FIRST_PAINT_FD=1 \
  KALVEDO_FIRST_PAINT_EXIT=1 timeout 900 kalvedo >"$scratch/run.out" 2>"$scratch/run.err" || status=$?
[ "$status" -eq 0 ] || { cat "$scratch/run.err"; fail "the installed program ended with $status before its first paint"; }
grep -q '^painted [0-9]' "$scratch/run.out" || { cat "$scratch/run.err"; fail "the installed program painted no window"; }
# Nothing on the error output but the offscreen platform's own notice that
# it has no window manager to pass size hints to.
if grep -vxF 'This plugin does not support propagateSizeHints()' "$scratch/run.err"; then
  fail "the installed program printed errors"
fi
echo "installed with $(grep -c '^Setting up ' "$scratch/apt.log") packages from Debian's archive; the main window painted"
