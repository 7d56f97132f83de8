#!/bin/bash
# Runs a program of the Windows build under Wine, as the tests do: in a Wine
# prefix of Kalvedo's own, without Wine's debug chatter, and with the DLLs
# of Qt and of the MinGW runtime on the path, where an installed
# kalvedo.exe has them beside it.
#
#   scripts/windows/wine-run.sh build-windows/tests/core/core_test.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../cross.sh"
cache=$(kalvedo_cache windows)

export WINEPREFIX=${WINEPREFIX:-$cache/wine-tests}
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Wine's .NET and browser engine on a new prefix.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# The path asks dpkg and apt which versions the libraries were built from;
# the answer stays the same until a package is installed, apt's lists are
# updated or the recipes (deps.sh, cross.sh) change, so it is kept in the
# cache for as long as those are as they were: a test run asks once, not at
# every test.
state="$(stat -c '%Y.%s' /var/lib/dpkg/status /var/lib/apt/lists 2>/dev/null | tr '\n' ' ')$(cat "$here/deps.sh" "$here/../cross.sh" | cksum)"
kept=$cache/wine-path
if [ -f "$kept" ] && [ "$(head -n1 "$kept")" = "$state" ]; then
    path=$(sed -n 2p "$kept")
else
    qt_prefix=$("$here/deps.sh" --print | cut -d';' -f1)
    path=$(windows_path "$qt_prefix/bin")
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        path+=";$(windows_path "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")"
    done
    mkdir -p "$cache"
    printf '%s\n%s\n' "$state" "$path" >"$kept.$$"
    mv "$kept.$$" "$kept"
fi
export WINEPATH=$path
# Qt's offscreen platform on Windows reads its fonts from one folder, with
# no fontconfig to choose among them: a folder with only DejaVu Sans, the
# sans-serif face the Linux tests get from fontconfig.
fonts=$cache/fonts
if [ ! -e "$fonts/DejaVuSans-Bold.ttf" ]; then
    mkdir -p "$fonts"
    ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$fonts/"
fi
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$(windows_path "$fonts")}

# Wine keeps variables that begin with QT_ away from Windows programs (the
# build machine's Qt settings are not meant for them), but Windows reads
# names without regard to case: the tests' own QT_ variables go in as Qt_.
while IFS= read -r name; do
    export "Qt_${name#QT_}=${!name}"
done < <(compgen -e | grep '^QT_')

exec wine "$@"
