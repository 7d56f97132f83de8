# The number core's tests for WebAssembly, run under Node: Debian's
# Emscripten toolchain with scripts/web/node-run.sh as the emulator.
#
#   cmake -S . -B build-web-core -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-node.cmake \
#         -DKALVEDO_WITH_UI=OFF -DCMAKE_PREFIX_PATH="<googletest>;<gmp>"
#
# scripts/web/build.sh --core does this with the prefixes from deps.sh.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/web/node-run.sh CACHE FILEPATH "" FORCE)
# pkg-config (GMP for the tests) reads only the WebAssembly prefixes' files.
set(ENV{PKG_CONFIG_LIBDIR} "")
