# shellcheck shell=bash disable=SC2034,SC2154 # variables shared with the scripts that source it
# Sourced by the scripts that build Kalvedo for another system
# (scripts/windows, scripts/arm64, scripts/web): each system's cache, the
# arguments of its build and test scripts, the program's CMake build, and
# the recipes that build a library from Debian's own source package into a
# folder of the cache. A system's scripts say only what differs: the
# compiler, the toolchain file, the options, the patches, the libraries.

cross_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The cache of SYSTEM (windows, web, arm64), outside the work tree:
# $KALVEDO_<SYSTEM>_CACHE, else ~/.cache/kalvedo/SYSTEM.
kalvedo_cache() {
    local variable=KALVEDO_${1^^}_CACHE
    printf '%s\n' "${!variable:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvedo/$1}"
}

say() { printf '\n== %s\n' "$*" >&2; }

# timed WHAT COMMAND ...: runs the command and says how long WHAT took, so
# the first run's cost is known.
timed() {
    local what=$1 start=$SECONDS
    shift
    "$@"
    say "$what took $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

# ---------------------------------------------------------------------------
# The build and test scripts: SCRIPT [--core] BUILD_DIR [TARGET ...]

# Prints SCRIPT's usage lines (its comment lines "#   scripts/...") and
# stops with 2.
cross_usage() {
    grep '^#   scripts/' "$1" | sed -e 's/^#   //' -e 's/  .*//' -e 's/^/usage: /' >&2
    exit 2
}

# Reads SCRIPT's arguments into core (yes or no), build and targets; without
# a build folder it shows the usage, before anything is installed or built.
cross_arguments() {
    local script=$1
    shift
    core=no
    if [ "${1:-}" = --core ]; then
        core=yes
        shift
    fi
    [ $# -gt 0 ] || cross_usage "$script"
    build=$1
    shift
    targets=("$@")
}

# CMake's options that put ccache before the compilers, when there is one.
cross_ccache() {
    ccache=()
    if command -v ccache >/dev/null; then
        ccache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
}

# Configures Kalvedo in the build folder $1 with Ninja, the options that
# follow and WERROR, then builds each of targets (DEFAULT ... when none was
# asked for): cross_build BUILD_DIR "DEFAULT ..." OPTION ...
cross_build() {
    local folder=$1 target argument prefixes=""
    [ ${#targets[@]} -gt 0 ] || read -ra targets <<<"$2"
    shift 2
    # A folder configured with other libraries (a new recipe's) is
    # configured afresh: CMake would go on using the packages it found.
    for argument in "$@"; do
        case $argument in -DCMAKE_PREFIX_PATH=*) prefixes=${argument#*=} ;; esac
    done
    if [ -f "$folder/CMakeCache.txt" ] &&
        ! grep -qxF "KALVEDO_CROSS_PREFIXES:INTERNAL=$prefixes" "$folder/CMakeCache.txt"; then
        rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
    fi
    cmake -S "$cross_root" -B "$folder" -G Ninja "$@" -DKALVEDO_CROSS_PREFIXES:INTERNAL="$prefixes" \
        -DKALVEDO_WERROR="${WERROR:-OFF}"
    for target in "${targets[@]}"; do
        cmake --build "$folder" -j "${JOBS:-$(nproc)}" --target "$target"
    done
}

cross_ctest() {
    (cd "$1" && ctest --output-on-failure -j "${JOBS:-$(nproc)}")
}

# ---------------------------------------------------------------------------
# The recipes: a library built from Debian's source package, with Debian's
# patches and the system's own (scripts/SYSTEM/patches/KEY-*.patch), into a
# folder of the cache named by the library, its Debian version, the recipe's
# number and the compiler, so that a new version, recipe or compiler builds
# again and nothing else does.
#
# The system's dependency script sets, then calls recipes_run "$@":
#   system, system_name   the cache's name (also scripts/setup.sh's group
#                         that adds Debian's source archive) and the name said
#   compiler              the words that end each folder's name: the
#                         compiler's name and its Debian version
#   cmake_options         every CMake recipe's options (the toolchain file)
#   configure_with, make_with   what runs an Autoconf recipe's configure and
#                         make (Emscripten's emconfigure and emmake), if any
#   KEY_recipe            each library's recipe number: it goes up when the
#                         recipe changes in a way that needs a new build
#   KEY_options           each library's options on this system, after the
#                         ones every system gives it (build_KEY below)
# and may set unbuilt (libraries this run leaves out, printed all the same)
# and define finish_KEY (run whenever KEY is asked for, built or cached).

# The libraries by key: the folder's name and Debian's source package.
recipes_known=(qt jpeg gtest gmp)
declare -A recipe_name=([qt]=qt [jpeg]=libjpeg-turbo [gtest]=googletest [gmp]=gmp)
declare -A recipe_package=([qt]=qt6-base [jpeg]=libjpeg-turbo [gtest]=googletest [gmp]=gmp)

# The newest version of a Debian source package apt knows.
newest_source() {
    local newest="" version
    while read -r version; do
        if [ -z "$newest" ] || dpkg --compare-versions "$version" gt "$newest"; then
            newest=$version
        fi
    done < <(apt-cache showsrc "$1" | sed -n 's/^Version: //p')
    [ -n "$newest" ] || { echo "apt knows no source of $1: run scripts/setup.sh $system" >&2; exit 1; }
    printf '%s\n' "$newest"
}

# Qt's source is the very version of this machine's Qt, whose moc, rcc and
# uic build it (this machine's architecture: Qt's files for another one may
# be installed beside them); the others are Debian 12's newest.
recipe_version() {
    case $1 in
        qt) dpkg-query -W -f '${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)" ;;
        *) newest_source "${recipe_package[$1]}" ;;
    esac
}

# A folder's name: the words, with the characters that mean something to
# CMake or the shell ("+", ":", "~") turned into "-" and ".".
folder() { printf '%s/%s' "$cache" "$(printf '%s' "$*" | tr '+:~ ' '-..-')"; }

# Unpacks Debian's source package $1 at version $2 (with Debian's patches)
# into $cache/src once and prints the folder.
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

# Applies the system's patches for library KEY to the folder SOURCE once
# (each leaves a mark there).
patch_source() {
    local key=$1 src=$2 patch
    for patch in "$cross_root/scripts/$system/patches/$key"-*.patch; do
        [ -f "$patch" ] || continue
        [ -f "$src/.kalvedo-$(basename "$patch")" ] && continue
        say "Patching $key: $(basename "$patch")"
        patch -d "$src" -p1 --forward <"$patch" >&2
        touch "$src/.kalvedo-$(basename "$patch")"
    done
}

# What every system changes in a source before its recipe.
# Debian's GMP has no manual, and its patch takes doc/ out of configure.ac
# and Makefile.am for autoreconf; the same change, made to the generated
# files, spares that step.
prepare_gmp() {
    sed -i 's| doc/Makefile||; /"doc\/Makefile")/d' "$src/configure"
    sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' "$src/Makefile.in"
}

# The current recipe's source, build folder and prefix are src, work and
# prefix. Installs what was built into the prefix, marks it complete and
# removes the build.
recipe_install() {
    rm -rf "$prefix"
    "$@" >&2
    touch "$prefix/.complete"
    rm -rf "$work"
}

# A CMake source, Release, with cmake_options and the options that follow.
cmake_recipe() {
    cmake -S "$src" -B "$work" -G Ninja "${cmake_options[@]}" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >&2
    cmake --build "$work" -j "$jobs" >&2
    recipe_install cmake --install "$work"
}

# An Autoconf source, configured in its build folder with the options that
# follow.
configure_recipe() {
    mkdir -p "$work"
    (cd "$work" && "${configure_with[@]}" "$src/configure" --prefix="$prefix" "$@" >&2)
    "${make_with[@]}" make -C "$work" -j "$jobs" >&2
    recipe_install make -C "$work" install
}

# Each library's recipe, with what every system gives it.
# Qt: only what Kalvedo uses. The third-party code Qt needs comes from the
# copies in Debian's own source package: there is no system library to use.
build_qt() {
    cmake_recipe -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_doubleconversion=OFF \
        "${qt_options[@]}"
}
# libjpeg-turbo: the author picture is decoded once; the portable C code is
# enough.
build_jpeg() {
    cmake_recipe -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF "${jpeg_options[@]}"
}
build_gtest() {
    cmake_recipe -DBUILD_SHARED_LIBS=OFF "${gtest_options[@]}"
}
# GMP: generic C code; the reference is about exactness, not speed.
build_gmp() {
    configure_recipe --enable-cxx --enable-static --disable-shared --disable-assembly "${gmp_options[@]}"
}

# Builds library KEY: its source, unpacked and patched, then build_KEY.
# Qt's build folder is kept when a build stops half-way (or for the last
# recipe's), and goes on from where it is: Qt takes long, and its
# precompiled headers keep ccache from helping. The others start afresh.
recipe_build() {
    local key=$1 src work prefix=${recipe_prefix[$1]}
    src=$(debian_source "${recipe_package[$key]}" "${recipe_versions[$key]}")
    patch_source "$key" "$src"
    work=$cache/build/${recipe_name[$key]}
    [ "$key" = qt ] || rm -rf "$work"
    if declare -F "prepare_$key" >/dev/null; then "prepare_$key"; fi
    say "${recipe_name[$key]} for $system_name into $prefix"
    "build_$key"
}

# recipes_run MODE: builds what MODE asks for that the cache does not hold
# yet (a folder counts once its recipe has finished: an interrupted build is
# done again), then prints the CMAKE_PREFIX_PATH.
#   (no MODE)   every library: Qt, libjpeg-turbo, GoogleTest, GMP
#   --core      what the number core's tests need: GoogleTest, GMP
#   --program   what the program needs: Qt, libjpeg-turbo
#   --qt, --jpeg, --gtest, --gmp   that library alone (every path printed)
#   --print     nothing built, every path printed
recipes_run() {
    local mode=${1:-all} key wanted=() printed=(qt jpeg gtest gmp) recipe
    case $mode in
        all) wanted=(gtest gmp jpeg qt) ;;
        --core) wanted=(gtest gmp) printed=(gtest gmp) ;;
        --program) wanted=(jpeg qt) printed=(qt jpeg) ;;
        --print) ;;
        --qt | --jpeg | --gtest | --gmp) wanted=("${mode#--}") ;;
        *) echo "unknown mode $mode" >&2; exit 2 ;;
    esac
    cache=$(kalvedo_cache "$system")
    jobs=${JOBS:-$(nproc)}
    [ -v configure_with ] || configure_with=()
    [ -v make_with ] || make_with=()
    [ -v unbuilt ] || unbuilt=()
    for key in "${recipes_known[@]}"; do
        [ -v "${key}_options" ] || declare -ga "${key}_options=()"
    done
    declare -gA recipe_versions=() recipe_prefix=()
    for key in "${recipes_known[@]}"; do
        recipe=${key}_recipe
        recipe_versions[$key]=$(recipe_version "$key")
        recipe_prefix[$key]=$(folder "${recipe_name[$key]}" "${recipe_versions[$key]#*:}" "r${!recipe}" "${compiler[@]}")
    done
    for key in "${wanted[@]}"; do
        case " ${unbuilt[*]} " in *" $key "*) continue ;; esac
        [ -f "${recipe_prefix[$key]}/.complete" ] || timed "${recipe_name[$key]}" recipe_build "$key"
        if declare -F "finish_$key" >/dev/null; then "finish_$key" "${recipe_prefix[$key]}"; fi
    done
    local paths=()
    for key in "${printed[@]}"; do paths+=("${recipe_prefix[$key]}"); done
    (IFS=';'; printf '%s\n' "${paths[*]}")
}
