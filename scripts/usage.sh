# Sourced by the build and test scripts of the other systems, whose first
# argument is a build folder, after an optional --core:
#   require_build_dir "$0" "$@"
# prints the script's usage lines (its comment lines "#   scripts/...") and
# stops when that folder is missing.
require_build_dir() {
    local script=$1
    shift
    case ${1:-} in
        "") ;;
        --core) [ -z "${2:-}" ] || return 0 ;;
        *) return 0 ;;
    esac
    grep '^#   scripts/' "$script" | sed -e 's/^#   //' -e 's/  .*//' -e 's/^/usage: /' >&2
    exit 2
}
