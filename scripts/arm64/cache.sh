# Sourced by the arm64 scripts: where the root of Debian for arm64 and the
# packages apt fetches into it are kept, outside the work tree.
kalvedo_arm64_cache=${KALVEDO_ARM64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvedo/arm64}
