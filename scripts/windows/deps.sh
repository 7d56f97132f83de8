#!/bin/bash
# Builds, once, what the Windows build of Kalvedo links against, each
# cross-built with MinGW-w64 from Debian's own source package by the recipes
# of scripts/cross.sh:
#   Qt 6.4.2 (Core, Gui, Widgets, Test; the windows and offscreen platforms),
#   libjpeg-turbo (static) for the program, and for the tests GoogleTest
#   and GMP (static; the exact reference the tests judge the core by).
# Everything is kept under $KALVEDO_WINDOWS_CACHE (~/.cache/kalvedo/windows),
# one folder per library, version, recipe and compiler, so a later run only
# checks that the folders are there. Prints the CMAKE_PREFIX_PATH to use.
#
#   scripts/windows/deps.sh            build what is missing, print the path
#   scripts/windows/deps.sh --core     only what the number core's tests need
#                                      (GoogleTest, GMP), and print their path
#   scripts/windows/deps.sh --program  only what the program needs (Qt,
#                                      libjpeg-turbo), and print their path
#   scripts/windows/deps.sh --print    only print the path
# shellcheck disable=SC2034 # what follows is for scripts/cross.sh to read
set -euo pipefail
. "$(dirname "$0")/../cross.sh"

system=windows system_name=Windows
compiler=(mingw "$(dpkg-query -W -f '${Version}' g++-mingw-w64-x86-64-posix)")
cross_ccache
cmake_options=("${ccache[@]}" -DCMAKE_TOOLCHAIN_FILE="$cross_root/cmake/mingw-w64-x86_64.cmake")

# Each recipe's number: it goes up when the recipe changes in a way that
# needs a new build.
qt_recipe=4
jpeg_recipe=1
gtest_recipe=1
gmp_recipe=1

# Shared, for Windows. Debian's source leaves out Wintab's header (its
# licence forbids changes), so Qt has no tablet events: a pen still clicks
# and drags, as Windows turns it into a mouse. Qt's DirectWrite font
# database (not its default) needs Direct2D, which is left out.
qt_options=(
    -DBUILD_SHARED_LIBS=ON -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_androiddeployqt=OFF -DFEATURE_tabletevent=OFF
)
gmp_options=(--host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix)

# Qt's own Slovenian texts, from Debian's qt6-translations-l10n as on
# Linux, where the tests' Qt looks for them.
finish_qt() {
    mkdir -p "$1/translations"
    cp -u /usr/share/qt6/translations/qt_sl.qm "$1/translations/"
}

recipes_run "$@"
