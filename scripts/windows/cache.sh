# Sourced by the Windows scripts: where the libraries built for Windows, their
# Debian sources and the tests' Wine prefix are kept, outside the work tree.
kalvedo_windows_cache=${KALVEDO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvedo/windows}
