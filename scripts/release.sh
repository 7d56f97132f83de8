#!/bin/bash
# Builds the packages Kalvedo makes, each in a fresh build folder under
# build-dist/, from a clean work tree, and puts them with their SHA-256 sums
# (dist/SHA256SUMS, checked with `sha256sum -c SHA256SUMS`) into dist/,
# which holds this release alone:
#   deb-amd64  kalvedo_<version>_amd64.deb, as `make package`
#   deb-arm64  kalvedo_<version>_arm64.deb, as `make arm64`
#   windows    kalvedo-<version>-windows-x64.zip and kalvedo-<version>-setup.exe, as `make windows`
#   web        kalvedo-<version>-web.zip, as `make web`
# The version is project()'s in CMakeLists.txt; each package takes it from
# there, and a package file without it stops the release.
#
#   scripts/release.sh [PACKAGE ...]     every package when none is named
set -euo pipefail
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}
every=(deb-amd64 deb-arm64 windows web)
packages=("${@:-${every[@]}}")
for package in "${packages[@]}"; do
    case " ${every[*]} " in
        *" $package "*) ;;
        *) echo "release: there is no package \"$package\"; the packages are: ${every[*]}" >&2; exit 2 ;;
    esac
done

if [ -n "$(git status --porcelain)" ]; then
    echo "release: the work tree has changes; a release is built from committed files only." >&2
    echo "Commit or stash these first:" >&2
    git status --short >&2
    exit 1
fi
version=$(sed -nE 's/^project\([A-Za-z_]+ VERSION ([0-9][0-9.]*)[ )].*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: CMakeLists.txt's project() names no VERSION" >&2; exit 1; }
say() { printf '\n== release %s: %s\n' "$version" "$*" >&2; }

# Builds one package in build-dist/PACKAGE and prints its files.
build() {
    local dir=build-dist/$1
    rm -rf "$dir"
    case $1 in
        deb-amd64)
            scripts/setup.sh build dpkg-dev >&2
            cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVEDO_BUILD_TESTS=OFF \
                -DKALVEDO_WITH_BENCH=OFF -DKALVEDO_WERROR="${WERROR:-OFF}" >&2
            cmake --build "$dir" -j "$jobs" --target package >&2
            echo "$dir/kalvedo_${version}_amd64.deb"
            ;;
        deb-arm64)
            scripts/setup.sh arm64 >&2
            KALVEDO_ARM64_TESTING=OFF JOBS=$jobs scripts/arm64/build.sh "$dir" package >&2
            echo "$dir/kalvedo_${version}_arm64.deb"
            ;;
        windows)
            scripts/setup.sh windows >&2
            JOBS=$jobs scripts/windows/build.sh "$dir" windows-packages >&2
            echo "$dir/kalvedo-$version-windows-x64.zip"
            echo "$dir/kalvedo-$version-setup.exe"
            ;;
        web)
            scripts/setup.sh web >&2
            JOBS=$jobs scripts/web/build.sh "$dir" web-page >&2
            echo "$dir/kalvedo-$version-web.zip"
            ;;
    esac
}

files=()
for package in "${packages[@]}"; do
    say "$package"
    made=$(build "$package")
    while IFS= read -r file; do
        [ -f "$file" ] || { echo "release: $package did not make $file (is its version not $version?)" >&2; exit 1; }
        files+=("$file")
    done <<<"$made"
done

rm -rf dist
mkdir dist
cp "${files[@]}" dist/
scripts/sha256sums.sh dist
say "dist/"
(cd dist && ls -l && cat SHA256SUMS)
