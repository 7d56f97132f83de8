# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads).
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DCMAKE_PREFIX_PATH="<Qt for Windows>;<libjpeg>;<googletest>"
#
# The prefixes come from scripts/windows/deps.sh, which builds them once.
# Programs (moc, rcc, uic) are the build machine's own; libraries, headers
# and CMake packages are only looked for in the Windows prefixes.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KALVEDO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KALVEDO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KALVEDO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KALVEDO_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${KALVEDO_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${KALVEDO_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# The Windows root: MinGW-w64's own files and the prefixes of
# CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${KALVEDO_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config (GMP for the tests) reads only the Windows prefixes' files,
# which CMake adds from CMAKE_PREFIX_PATH, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${KALVEDO_MINGW_TRIPLE}/lib/pkgconfig)

# Qt for Windows takes its code generators from the build machine's Qt.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# That rcc would compress resources with zstd, which Qt for Windows is built
# without; zlib then.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)

# Test programs run under Wine, with the DLLs they need on the path.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh)
