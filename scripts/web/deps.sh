#!/bin/bash
# Builds, once, what the WebAssembly build of Kalvedo links against, each
# from Debian's own source package with Debian's Emscripten:
#   Qt 6.4.2 (Core, Gui, Widgets, Test, OpenGL; the wasm platform, static,
#   with asyncify so that a dialog's exec() waits as on the desktop), and
#   libjpeg-turbo (static) for the author page, and for the tests, which
#   run under Node, GoogleTest and GMP (static; the exact reference the
#   tests judge the core by).
# Everything is kept under $KALVEDO_WEB_CACHE (~/.cache/kalvedo/web), one
# folder per library, version, recipe and Emscripten version, so a later
# run only checks that the folders are there. Prints the CMAKE_PREFIX_PATH.
#
#   scripts/web/deps.sh            build what is missing, print the path
#   scripts/web/deps.sh --core     only what the number core's tests need
#                                  (GoogleTest, GMP), and print their path;
#                                  with KALVEDO_WEB_REFERENCE=OFF without
#                                  GMP, whose configure alone takes an hour
#                                  or more on a loaded machine
#   scripts/web/deps.sh --program  only what the program needs (Qt,
#                                  libjpeg-turbo), and print their path
#   scripts/web/deps.sh --qt, --jpeg   only that library, and print the path
#   scripts/web/deps.sh --print    only print the path
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/web/env.sh"
cache=$kalvedo_web_cache
jobs=${JOBS:-$(nproc)}
setup_group=web
. "$root/scripts/debian_source.sh"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Qt's source is the very version of this machine's Qt, whose moc, rcc and
# uic build it. A recipe's number goes up when it changes in a way that
# needs a new build.
# (This machine's own architecture: Qt's files for another one may be
# installed beside them.)
qt_version=$(dpkg-query -W -f '${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)") qt_recipe=7
jpeg_version=$(newest_source libjpeg-turbo) jpeg_recipe=2
gtest_version=$(newest_source googletest) gtest_recipe=1
gmp_version=$(newest_source gmp) gmp_recipe=1

compiler=$(dpkg-query -W -f '${Version}' emscripten)
qt_prefix=$(folder qt "${qt_version#*:}" r$qt_recipe emscripten "$compiler")
jpeg_prefix=$(folder libjpeg-turbo "${jpeg_version#*:}" r$jpeg_recipe emscripten "$compiler")
gtest_prefix=$(folder googletest "${gtest_version#*:}" r$gtest_recipe emscripten "$compiler")
gmp_prefix=$(folder gmp "${gmp_version#*:}" r$gmp_recipe emscripten "$compiler")

# Applies Kalvedo's patches scripts/web/patches/<name>-*.patch to a source
# folder once (each leaves a mark beside it).
patch_source() {
    local name=$1 src=$2 patch
    for patch in "$root"/scripts/web/patches/"$name"-*.patch; do
        [ -f "$patch" ] || continue
        [ -f "$src/.kalvedo-$(basename "$patch")" ] && continue
        say "Patching $name: $(basename "$patch")"
        patch -d "$src" -p1 --forward <"$patch" >&2
        touch "$src/.kalvedo-$(basename "$patch")"
    done
}

cmake_recipe() {
    local src=$1 build=$2 prefix=$3
    shift 3
    cmake -S "$src" -B "$build" -G Ninja "$@" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" >&2
    cmake --build "$build" -j "$jobs" >&2
    rm -rf "$prefix"
    cmake --install "$build" >&2
    touch "$prefix/.complete"
    rm -rf "$build"
}

# What the page downloads is mostly Qt, and a static Qt for WebAssembly
# keeps whatever its classes refer to (the widgets' accessibility factory
# alone names every widget class), so the page's Qt leaves out what Kalvedo
# never shows or calls, and is compiled for size (-Oz). Each feature's
# dependents (Qt's configure.cmake files) are off with it or need nothing
# the program uses. Kept on purpose: regular expressions (which the
# program no longer uses, but Qt 6.4's configure stops without: a package
# it then requires is missing), settings (the qt.conf that points Qt to its
# Slovenian texts), rich text and its CSS (a message box's text is
# Qt::AutoText), drag and drop, animations (QMainWindow's layout runs
# through them), accessibility, the Fusion style (the wasm platform's).
qt_page_only=(
    -DFEATURE_optimize_size=ON
    # Widgets no window of Kalvedo's has, and what only they use (not the
    # tool bar: Qt Widgets' compatibility code names it unconditionally).
    -DFEATURE_itemviews=OFF -DFEATURE_itemmodel=OFF -DFEATURE_combobox=OFF -DFEATURE_completer=OFF
    -DFEATURE_style_windows=OFF -DFEATURE_style_stylesheet=OFF
    -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF -DFEATURE_toolbox=OFF
    -DFEATURE_tabbar=OFF -DFEATURE_tabwidget=OFF -DFEATURE_stackedwidget=OFF -DFEATURE_splitter=OFF
    -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF -DFEATURE_progressdialog=OFF -DFEATURE_inputdialog=OFF -DFEATURE_progressbar=OFF
    -DFEATURE_spinbox=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_keysequenceedit=OFF
    -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_splashscreen=OFF -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_textbrowser=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_scroller=OFF
    -DFEATURE_statusbar=OFF -DFEATURE_sizegrip=OFF
    # Gui: documents, pictures and services the program never reads,
    # writes or starts.
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_pdf=OFF -DFEATURE_picture=OFF -DFEATURE_movie=OFF -DFEATURE_undocommand=OFF
    -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_desktopservices=OFF
    -DFEATURE_ico=OFF -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
    # Core: the MIME database (scripts/web/patches/qt-04-*), XML, other
    # calendars, gestures, the command line.
    -DFEATURE_mimetype=OFF -DFEATURE_xmlstream=OFF -DFEATURE_gestures=OFF
    -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_datetimeparser=OFF
    -DFEATURE_commandlineparser=OFF -DFEATURE_filesystemwatcher=OFF
)

build_qt() {
    local src
    src=$(debian_source qt6-base "$qt_version")
    patch_source qt "$src"
    say "Qt for WebAssembly into $qt_prefix"
    # Only what Kalvedo uses; Qt for WebAssembly is static and draws
    # through WebGL, so OpenGL stays. No threads: asyncify (the device
    # option) lets exec() wait for an answer on the browser's one thread.
    # Third-party code comes from the copies in Debian's own source.
    # A build that stopped half-way goes on from where it is.
    cmake_recipe "$src" "$cache/build/qt" "$qt_prefix" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1 \
        -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_thread=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_doubleconversion=OFF \
        "${qt_page_only[@]}"
}

build_jpeg() {
    local src
    src=$(debian_source libjpeg-turbo "$jpeg_version")
    say "libjpeg-turbo for WebAssembly into $jpeg_prefix"
    rm -rf "$cache/build/libjpeg-turbo"
    # The author picture is decoded once; the portable C code is enough.
    # CMake's check_type_size() reads the sizes off the program it builds,
    # which Emscripten turns into JavaScript, and gets them wrong; a
    # WebAssembly size_t and unsigned long are 4 bytes.
    cmake_recipe "$src" "$cache/build/libjpeg-turbo" "$jpeg_prefix" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}

build_gtest() {
    local src
    src=$(debian_source googletest "$gtest_version")
    say "GoogleTest for WebAssembly into $gtest_prefix"
    rm -rf "$cache/build/googletest"
    # Tests run single-threaded under Node; a failed check throws nothing.
    cmake_recipe "$src" "$cache/build/googletest" "$gtest_prefix" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=ON
}

build_gmp() {
    local src build
    src=$(debian_source gmp "$gmp_version")
    build=$cache/build/gmp
    rm -rf "$build"
    mkdir -p "$build"
    say "GMP for WebAssembly into $gmp_prefix"
    # Debian's source has no manual, and its patch takes doc/ out of
    # configure.ac and Makefile.am for autoreconf; the same change, made to
    # the generated files, spares that step (as for Windows).
    sed -i 's| doc/Makefile||; /"doc\/Makefile")/d' "$src/configure"
    sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' "$src/Makefile.in"
    # Generic C code for a 32-bit machine GMP does not know by name
    # ("none"); the programs GMP builds for itself are the build machine's.
    (cd "$build" && emconfigure "$src/configure" --host=none --build="$(gcc -dumpmachine)" \
        --prefix="$gmp_prefix" --enable-cxx --enable-static --disable-shared --disable-assembly \
        CC=emcc CXX=em++ CC_FOR_BUILD=gcc >&2)
    emmake make -C "$build" -j "$jobs" >&2
    rm -rf "$gmp_prefix"
    make -C "$build" install >&2
    touch "$gmp_prefix/.complete"
    rm -rf "$build"
}

mode=${1:-all}
if [ "$mode" = all ] || [ "$mode" = --core ]; then
    [ -f "$gtest_prefix/.complete" ] || timed build_gtest
    if [ "${KALVEDO_WEB_REFERENCE:-ON}" = ON ]; then
        [ -f "$gmp_prefix/.complete" ] || timed build_gmp
    fi
fi
if [ "$mode" = all ] || [ "$mode" = --program ] || [ "$mode" = --qt ]; then
    [ -f "$qt_prefix/.complete" ] || timed build_qt
fi
if [ "$mode" = all ] || [ "$mode" = --program ] || [ "$mode" = --jpeg ]; then
    [ -f "$jpeg_prefix/.complete" ] || timed build_jpeg
fi
if [ "$mode" = --core ]; then
    printf '%s;%s\n' "$gtest_prefix" "$gmp_prefix"
elif [ "$mode" = --program ]; then
    printf '%s;%s\n' "$qt_prefix" "$jpeg_prefix"
else
    printf '%s;%s;%s;%s\n' "$qt_prefix" "$jpeg_prefix" "$gtest_prefix" "$gmp_prefix"
fi
