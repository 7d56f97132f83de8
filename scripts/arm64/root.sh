#!/bin/bash
# A minimal root of Debian 12 for arm64 (its essential packages and apt),
# made once by mmdebstrap from Debian's packages and kept as a tar file in
# ~/.cache/kalvedo/arm64 (KALVEDO_ARM64_CACHE chooses another folder). Its
# programs run through QEMU, which the kernel starts for arm64 programs
# (binfmt_misc, registered by qemu-user-static and binfmt-support); this
# script registers it when it is not. Prints the tar file's path.
#
#   scripts/arm64/root.sh
set -euo pipefail
[ $# -eq 0 ] || { echo "Usage: scripts/arm64/root.sh" >&2; exit 2; }
. "$(dirname "$0")/../cross.sh"
cache=$(kalvedo_cache arm64)

# The kernel hands arm64 programs to QEMU; needs root, as mmdebstrap does.
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/qemu-aarch64" ]; then
    [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
    update-binfmts --enable qemu-aarch64 >&2
fi
[ "$(cat "$binfmt/status")" = enabled ] || echo 1 >"$binfmt/status"

# The recipe's number goes up when a change to it needs a new root.
recipe=1
tar=$cache/debian-bookworm-arm64-r$recipe.tar
make_root() {
    mkdir -p "$cache"
    say "A root of Debian 12 for arm64 into $tar"
    rm -f "$tar.part"
    mmdebstrap --variant=apt --architectures=arm64 --format=tar bookworm "$tar.part" >&2
    mv "$tar.part" "$tar"
}
[ -f "$tar" ] || timed "the root" make_root
printf '%s\n' "$tar"
