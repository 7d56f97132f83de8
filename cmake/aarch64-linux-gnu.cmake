# Cross-building for 64-bit ARM Linux (arm64: Debian for arm64, Raspberry
# Pi OS 64-bit) with Debian's aarch64 compiler, against Debian's arm64
# packages installed beside this machine's own through multiarch
# (`scripts/setup.sh arm64`, which adds the architecture to dpkg).
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# Programs (moc, rcc, uic) are the build machine's own; libraries, headers
# and CMake packages are arm64's, from the multiarch folders
# /usr/lib/aarch64-linux-gnu and /usr/include/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(KALVEDO_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${KALVEDO_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${KALVEDO_CROSS_TRIPLE}-g++)
set(CMAKE_AR ${KALVEDO_CROSS_TRIPLE}-gcc-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${KALVEDO_CROSS_TRIPLE}-gcc-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${KALVEDO_CROSS_TRIPLE}-strip CACHE FILEPATH "")
# The Debian architecture of the package (packaging/CMakeLists.txt).
set(KALVEDO_DEBIAN_ARCH arm64)
# The multiarch folder searched first, under every prefix.
set(CMAKE_LIBRARY_ARCHITECTURE ${KALVEDO_CROSS_TRIPLE})

# The arm64 packages live in the build machine's own root, beside its
# libraries of the other architecture; programs are the build machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config (GMP for the tests) reads only arm64's files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${KALVEDO_CROSS_TRIPLE}/pkgconfig:/usr/share/pkgconfig)

# Qt for arm64 takes its code generators from the build machine's Qt.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Test programs run under QEMU's user-mode emulation; the arm64 dynamic
# loader and libraries are the multiarch ones of this machine.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
