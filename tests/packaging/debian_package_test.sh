#!/usr/bin/env bash
# The Debian package as apt takes it. CPack wraps the build's stripped
# install tree with the project's own package settings, as `make package`
# does, into a scratch folder; then the package must hold the program and
# its desktop files, declare the dependencies dpkg-shlibdeps found, every
# one of them a package installed here at a version that satisfies it,
# and the program unpacked from it must start. A cross build's package is of
# its own architecture, whose libraries are installed here through
# multiarch, and its program starts under the emulator.
# Usage: debian_package_test.sh BUILD_DIR SCRATCH_DIR APP_ID VERSION ARCH [EMULATOR ...]
set -euo pipefail
[ $# -ge 5 ] || { echo "Usage: debian_package_test.sh BUILD_DIR SCRATCH_DIR APP_ID VERSION ARCH [EMULATOR ...]" >&2; exit 2; }
build=$1 scratch=$2 id=$3 version=$4 arch=$5
shift 5
emulator=("$@")

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/stage/usr" --strip >/dev/null
# The tree is installed already, so CPack need not check the build first.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" \
  -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$scratch/stage;/" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$scratch/out/kalvedo_${version}_$arch.deb
[ -f "$deb" ] || { ls "$scratch/out"; fail "no $deb"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kalvedo ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for path in usr/bin/kalvedo usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/32x32/apps/$id.png usr/share/icons/hicolor/128x128/apps/$id.png; do
  grep -qx "\./$path" <<<"$contents" || fail "the package lacks $path"
done

# The dependencies: computed ones for the libraries, and Qt's windowing
# plugins and Slovenian texts, which the program loads at run time.
depends=$(field Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libxcb1 qt6-qpa-plugins \
               qt6-translations-l10n; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
satisfied() { # one alternative: "name" or "name (op version)", of the package's architecture or of all
  local name op wanted installed
  read -r name op wanted <<<"$(tr -d '()' <<<"$1")"
  installed=$(dpkg-query -W -f='${Architecture} ${Status} ${Version}\n' "$name" 2>/dev/null |
    awk -v arch="$arch" '$1 == arch || $1 == "all"') || return 1
  [[ $installed == *" install ok installed "* ]] || return 1
  [ -z "$op" ] || dpkg --compare-versions "${installed##* }" "$op" "$wanted"
}
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  ok=
  IFS='|' read -ra alternatives <<<"$group"
  for alternative in "${alternatives[@]}"; do
    satisfied "$(xargs <<<"$alternative")" && ok=1 && break
  done
  [ -n "$ok" ] || fail "dependency '$group' is not satisfied here"
done

# Unpacked into a scratch root, the menu entry is valid and the program
# starts and waits for the pupil until it is stopped.
dpkg-deb --extract "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "${emulator[@]}" "$scratch/root/usr/bin/kalvedo" >"$scratch/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$scratch/run.log"; fail "the packaged program ended with $status instead of running"; }
