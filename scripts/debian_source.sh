# Sourced by the dependency scripts of the other systems (scripts/windows,
# scripts/web), which build libraries from Debian's own source packages into
# a cache: set `cache` (the cache folder) and `setup_group` (the group of
# scripts/setup.sh that adds Debian's source archive) before sourcing.

# The newest version of a Debian source package apt knows.
newest_source() {
    local newest="" version
    while read -r version; do
        if [ -z "$newest" ] || dpkg --compare-versions "$version" gt "$newest"; then
            newest=$version
        fi
    done < <(apt-cache showsrc "$1" | sed -n 's/^Version: //p')
    [ -n "$newest" ] || { echo "apt knows no source of $1: run scripts/setup.sh $setup_group" >&2; exit 1; }
    printf '%s\n' "$newest"
}

# A folder's name: library, Debian version, recipe and the compiler's Debian
# version, with the characters that mean something to CMake or the shell
# ("+", ":", "~") turned into "-" and ".".
folder() { printf '%s/%s' "$cache" "$(printf '%s' "$*" | tr '+:~ ' '-..-')"; }

say() { printf '\n== %s\n' "$*" >&2; }

# Unpacks Debian's source package $1 at version $2 (with Debian's patches)
# into $cache/src and prints the folder.
debian_source() {
    local package=$1 version=$2 dir
    mkdir -p "$cache/src"
    dir=$cache/src/$package-${version#*:}
    if [ ! -d "$dir" ]; then
        say "Debian source of $package $version"
        (cd "$cache/src" && apt-get source --download-only "$package=$version" >&2)
        rm -rf "$dir.tmp"
        (cd "$cache/src" && dpkg-source -x --no-copy "${package}_${version#*:}.dsc" "$dir.tmp" >&2)
        mv "$dir.tmp" "$dir"
    fi
    printf '%s\n' "$dir"
}

# Runs "$@" and says how long it took, so the first run's cost is known.
timed() {
    local start=$SECONDS
    "$@"
    say "$(basename "$1") took $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s"
}
