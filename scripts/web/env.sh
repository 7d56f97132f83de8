# shellcheck shell=bash
# Sourced by the web scripts: scripts/cross.sh, and what Debian's Emscripten
# needs around it.
. "$(dirname "${BASH_SOURCE[0]}")/../cross.sh"

# Debian's Emscripten runs its JavaScript tools with Debian's own Node
# modules (acorn and the like), which live in /usr/share/nodejs.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Its Python tools run with Debian's Python, whatever python3 the PATH finds
# first: each compiler call starts one.
export EMSDK_PYTHON=/usr/bin/python3

# Qt's CMake finds Emscripten through EMSDK, laid out as emsdk's installer
# lays it out: $EMSDK/.emscripten names the root below EMSDK, where emcc and
# cmake/Modules/Platform/Emscripten.cmake are. Debian's emscripten has
# emcc in /usr/bin and the rest in /usr/share/emscripten, so a small folder
# in the cache gives Qt that layout with links into the Debian package.
kalvedo_web_emsdk() {
    local emsdk root
    emsdk=$(kalvedo_cache web)/emsdk
    root=$emsdk/upstream/emscripten
    if [ ! -x "$root/emcc" ] || [ ! -f "$emsdk/.emscripten" ]; then
        mkdir -p "$root"
        ln -sfn /usr/bin/emcc "$root/emcc"
        ln -sfn /usr/bin/em++ "$root/em++"
        ln -sfn /usr/share/emscripten/cmake "$root/cmake"
        printf "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'\n" >"$emsdk/.emscripten"
    fi
    export EMSDK=$emsdk
}
kalvedo_web_emsdk
