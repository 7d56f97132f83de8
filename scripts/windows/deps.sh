#!/bin/bash
# Builds, once, what the Windows build of Kalvedo links against, each
# cross-built with MinGW-w64 from Debian's own source package:
#   Qt 6.4.2 (Core, Gui, Widgets, Test; the windows and offscreen platforms),
#   libjpeg-turbo (static) for the program, and for the tests GoogleTest
#   and GMP (static; the exact reference the tests judge the core by).
# Everything is kept under $KALVEDO_WINDOWS_CACHE (~/.cache/kalvedo/windows),
# one folder per library, version and compiler, so a later run only checks
# that the folders are there. Prints the CMAKE_PREFIX_PATH to use.
#
#   scripts/windows/deps.sh            build what is missing, print the path
#   scripts/windows/deps.sh --core     only what the number core's tests need
#                                      (GoogleTest, GMP), and print their path
#   scripts/windows/deps.sh --print    only print the path
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/windows/cache.sh"
cache=$kalvedo_windows_cache
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=${JOBS:-$(nproc)}
setup_group=windows
. "$root/scripts/debian_source.sh"

# Qt's source is the very version of this machine's Qt, whose moc, rcc and
# uic build it; the others are Debian 12's newest. A recipe's number goes
# up when it changes in a way that needs a new build.
# (This machine's own architecture: Qt's files for another one may be
# installed beside them.)
qt_version=$(dpkg-query -W -f '${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)") qt_recipe=4
jpeg_version=$(newest_source libjpeg-turbo) jpeg_recipe=1
gtest_version=$(newest_source googletest) gtest_recipe=1
gmp_version=$(newest_source gmp) gmp_recipe=1

compiler=$(dpkg-query -W -f '${Version}' g++-mingw-w64-x86-64-posix)
qt_prefix=$(folder qt "${qt_version#*:}" r$qt_recipe mingw "$compiler")
jpeg_prefix=$(folder libjpeg-turbo "${jpeg_version#*:}" r$jpeg_recipe mingw "$compiler")
gtest_prefix=$(folder googletest "${gtest_version#*:}" r$gtest_recipe mingw "$compiler")
gmp_prefix=$(folder gmp "${gmp_version#*:}" r$gmp_recipe mingw "$compiler")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Configures the CMake project SOURCE in BUILD for Windows with the options
# that follow, builds it, installs it into PREFIX and marks PREFIX complete.
cmake_recipe() {
    local src=$1 build=$2 prefix=$3
    shift 3
    cmake -S "$src" -B "$build" -G Ninja "${launcher[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >&2
    cmake --build "$build" -j "$jobs" >&2
    rm -rf "$prefix"
    cmake --install "$build" >&2
    touch "$prefix/.complete"
    rm -rf "$build"
}

build_qt() {
    local src
    src=$(debian_source qt6-base "$qt_version")
    say "Qt for Windows into $qt_prefix"
    # Only what Kalvedo uses. The third-party code Qt needs comes from the
    # copies in Debian's own source package, since there is no system
    # library on Windows to use. Debian's source leaves out Wintab's header
    # (its licence forbids changes), so Qt has no tablet events: a pen still
    # clicks and drags, as Windows turns it into a mouse. Qt's DirectWrite
    # font database (not its default) needs Direct2D, which is left out.
    # A build that stopped half-way (or the last recipe's) goes on from
    # where it is: Qt's precompiled headers keep ccache from helping.
    cmake_recipe "$src" "$cache/build/qt" "$qt_prefix" \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DINPUT_opengl=no \
        -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_androiddeployqt=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_doubleconversion=OFF
}

build_jpeg() {
    local src
    src=$(debian_source libjpeg-turbo "$jpeg_version")
    say "libjpeg-turbo for Windows into $jpeg_prefix"
    rm -rf "$cache/build/libjpeg-turbo"
    # The author picture is decoded once; the portable C code is enough.
    cmake_recipe "$src" "$cache/build/libjpeg-turbo" "$jpeg_prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}

build_gtest() {
    local src
    src=$(debian_source googletest "$gtest_version")
    say "GoogleTest for Windows into $gtest_prefix"
    rm -rf "$cache/build/googletest"
    cmake_recipe "$src" "$cache/build/googletest" "$gtest_prefix" \
        -DBUILD_SHARED_LIBS=OFF
}

build_gmp() {
    local src build
    src=$(debian_source gmp "$gmp_version")
    build=$cache/build/gmp
    rm -rf "$build"
    mkdir -p "$build"
    say "GMP for Windows into $gmp_prefix"
    # Debian's source has no manual, and its patch takes doc/ out of
    # configure.ac and Makefile.am for autoreconf; the same change, made to
    # the generated files, spares that step.
    sed -i 's| doc/Makefile||; /"doc\/Makefile")/d' "$src/configure"
    sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' "$src/Makefile.in"
    # Generic C code: the reference is about exactness, not speed.
    (cd "$build" && "$src/configure" --host=x86_64-w64-mingw32 --prefix="$gmp_prefix" \
        --enable-cxx --enable-static --disable-shared --disable-assembly \
        CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix >&2)
    make -C "$build" -j "$jobs" >&2
    rm -rf "$gmp_prefix"
    make -C "$build" install >&2
    touch "$gmp_prefix/.complete"
    rm -rf "$build"
}

mode=${1:-all}
# A folder counts only once its recipe has finished: an interrupted build is
# done again from the start.
if [ "$mode" != --print ]; then
    [ -f "$gtest_prefix/.complete" ] || timed build_gtest
    [ -f "$gmp_prefix/.complete" ] || timed build_gmp
fi
if [ "$mode" = all ]; then
    [ -f "$jpeg_prefix/.complete" ] || timed build_jpeg
    [ -f "$qt_prefix/.complete" ] || timed build_qt
    # Qt's own Slovenian texts, from Debian's qt6-translations-l10n as on
    # Linux, where the tests' Qt looks for them.
    mkdir -p "$qt_prefix/translations"
    cp -u /usr/share/qt6/translations/qt_sl.qm "$qt_prefix/translations/"
fi
if [ "$mode" = --core ]; then
    printf '%s;%s\n' "$gtest_prefix" "$gmp_prefix"
else
    printf '%s;%s;%s;%s\n' "$qt_prefix" "$jpeg_prefix" "$gtest_prefix" "$gmp_prefix"
fi
