#!/bin/bash
# Builds, once, what the WebAssembly build of Kalvedo links against, each
# from Debian's own source package with Debian's Emscripten by the recipes
# of scripts/cross.sh:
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
# shellcheck disable=SC2034 # what follows is for scripts/cross.sh to read
set -euo pipefail
. "$(dirname "$0")/env.sh"

system=web system_name=WebAssembly
compiler=(emscripten "$(dpkg-query -W -f '${Version}' emscripten)")
cmake_options=(-DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
configure_with=(emconfigure)
make_with=(emmake)
[ "${KALVEDO_WEB_REFERENCE:-ON}" = ON ] || unbuilt=(gmp)

# Each recipe's number: it goes up when the recipe changes in a way that
# needs a new build.
qt_recipe=7
jpeg_recipe=2
gtest_recipe=1
gmp_recipe=1

# What the page downloads is mostly Qt, and a static Qt for WebAssembly
# keeps whatever its classes refer to (the widgets' accessibility factory
# alone names every widget class), so the page's Qt leaves out what Kalvedo
# never shows or calls, and is compiled for size (-Oz). Each feature's
# dependents (Qt's configure.cmake files) are off with it or need nothing
# the program uses. Kept on purpose: regular expressions (which the
# program no longer uses, but Qt 6.4's configure stops without: a package
# it then requires is missing), settings (Qt's library paths read a qt.conf
# with them, though the page carries none), rich text and its CSS (a message box's text is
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

# Qt for WebAssembly is static and draws through WebGL, so OpenGL stays.
# No threads: asyncify (the device option) lets exec() wait for an answer
# on the browser's one thread. Kalvedo's patches are scripts/web/patches/.
qt_options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF
    "${qt_page_only[@]}"
)
# CMake's check_type_size() reads the sizes off the program it builds,
# which Emscripten turns into JavaScript, and gets them wrong; a
# WebAssembly size_t and unsigned long are 4 bytes.
jpeg_options=(-DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4)
# Tests run single-threaded under Node; a failed check throws nothing.
gtest_options=(-Dgtest_disable_pthreads=ON)
# A 32-bit machine GMP does not know by name ("none"); the programs GMP
# builds for itself are the build machine's.
gmp_options=(--host=none --build="$(gcc -dumpmachine)" CC=emcc CXX=em++ CC_FOR_BUILD=gcc)

recipes_run "$@"
