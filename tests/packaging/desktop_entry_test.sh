#!/usr/bin/env bash
# What `cmake --install` gives the desktop, installed into a scratch root:
# the program, a menu entry that starts it, the icon in the hicolor theme
# at 32 x 32 and larger, and a description that software centres accept,
# all checked by Debian's own validators.
# Usage: desktop_entry_test.sh BUILD_DIR SCRATCH_DIR APP_ID
set -euo pipefail
build=$1 scratch=$2 id=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
share=$scratch/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no menu entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"

desktop-file-validate "$desktop"
appstreamcli validate-tree --strict --no-net "$scratch"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = Kalvedo ] || fail "Name is '$(key Name)'"
[ "$(key Comment)" = "Linearna funkcija y = k·x + n za učence osnovne šole" ] || fail "Comment is '$(key Comment)'"
[ "$(key Categories)" = "Education;Math;" ] || fail "Categories are '$(key Categories)'"
[ -x "$scratch/usr/bin/$(key Exec)" ] || fail "Exec '$(key Exec)' is not the installed program"

# Width and height from the PNG header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*2^24+$2*2^16+$3*2^8+$4, $5*2^24+$6*2^16+$7*2^8+$8 }'; }
for size in 32 64 128; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$(key Icon).png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
done

grep -q '<screenshot type="default">' "$metainfo" || fail "no screenshot in the metainfo"
grep -Eq '<image>https://[^<]+\.png</image>' "$metainfo" || fail "the screenshot is no https address of a PNG"
