#!/usr/bin/env bash
# scripts/setup.sh against a fake dpkg-query, apt-get and id on PATH: which
# packages it takes for installed, by the state dpkg reports, and how it
# calls apt-get for the others. Nothing is installed.
# Usage: setup_test.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1 scratch=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/bin"
# dpkg-query -W -f=FORMAT PACKAGE: the states written in
# $scratch/state/PACKAGE, one line each, "STATE" for this machine's
# architecture (amd64) or "ARCHITECTURE STATE" ("unknown": dpkg has never
# heard of it); every other package installed.
cat >"$scratch/bin/dpkg-query" <<'FAKE'
#!/bin/sh
for package; do :; done
states=installed
[ -f "$FAKE_DPKG/state/$package" ] && states=$(cat "$FAKE_DPKG/state/$package")
if [ "$states" = unknown ]; then
  echo "dpkg-query: no packages found matching $package" >&2
  exit 1
fi
while read -r first second; do
  if [ -n "$second" ]; then architecture=$first state=$second; else architecture=amd64 state=$first; fi
  case $2 in
    *'${Architecture} ${db:Status-Status}'*) printf '%s %s\n' "$architecture" "$state" ;;
    *)
      want=install
      case $state in not-installed | config-files) want=unknown ;; esac
      printf '%s ok %s' "$want" "$state"
      ;;
  esac
done <<LINES
$states
LINES
FAKE
# apt-get as Debian 12's behaves while another package manager holds the
# locks: $scratch/locked holds dpkg's lock, which apt-get waits for only
# when told to; $scratch/lists-locked holds the package lists' lock for as
# many more tries as it says, and apt-get update fails at once on it.
cat >"$scratch/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
if [[ " $* " == *" update "* ]] && [ -s "$FAKE_DPKG/lists-locked" ]; then
  tries=$(cat "$FAKE_DPKG/lists-locked")
  if [ "$tries" -gt 0 ]; then
    echo $((tries - 1)) >"$FAKE_DPKG/lists-locked"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
    exit 100
  fi
fi
if [ -e "$FAKE_DPKG/locked" ] && [[ " $* " != *" -o DPkg::Lock::Timeout="[1-9]* ]]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend" >&2
  exit 100
fi
echo "$*" >>"$FAKE_DPKG/apt-get.calls"
FAKE
printf '#!/bin/sh\necho 0\n' >"$scratch/bin/id"
# dpkg's list of foreign architectures, in $scratch/foreign; adding one is
# logged among apt-get's calls, so that their order shows.
cat >"$scratch/bin/dpkg" <<'FAKE'
#!/bin/sh
case $1 in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) cat "$FAKE_DPKG/foreign" 2>/dev/null || true ;;
  --add-architecture) echo "$2" >>"$FAKE_DPKG/foreign"; echo "dpkg $*" >>"$FAKE_DPKG/apt-get.calls" ;;
  *) exit 1 ;;
esac
FAKE
chmod +x "$scratch/bin/"*

# setup ARGUMENTS...: runs setup.sh with the states written in
# $scratch/state; sets `asked` to what apt-get was asked to install.
setup() {
  rm -f "$scratch/apt-get.calls"
  PATH="$scratch/bin:$PATH" FAKE_DPKG=$scratch "$source_dir/scripts/setup.sh" "$@" >/dev/null ||
    fail "setup.sh $* failed"
  asked=
  if [ -f "$scratch/apt-get.calls" ]; then
    asked=$(grep -E '(^| )install ' "$scratch/apt-get.calls" | sed 's/.*--no-install-recommends //')
  fi
}
# states PACKAGE STATE ...: what dpkg says of these; all else is installed.
states() {
  rm -rf "$scratch/state"
  mkdir "$scratch/state"
  while [ $# -gt 0 ]; do echo "$2" >"$scratch/state/$1"; shift 2; done
}

# name  state  installed?
cases=(
  "installed_and_configured installed yes"
  "waiting_for_its_triggers triggers-pending yes"
  "awaiting_another_package triggers-awaited yes"
  "only_unpacked unpacked no"
  "half_configured half-configured no"
  "half_installed half-installed no"
  "removed_with_its_settings_kept config-files no"
  "not_installed not-installed no"
  "never_heard_of unknown no"
)
for row in "${cases[@]}"; do
  read -r name state installed <<<"$row"
  states kalvedo-probe "$state"
  setup build kalvedo-probe
  case $installed in
    yes) [ -z "$asked" ] || fail "$name: '$state' is installed, yet apt-get was asked for '$asked'" ;;
    no) [ "$asked" = kalvedo-probe ] || fail "$name: '$state' is not installed, yet apt-get was asked for '$asked'" ;;
  esac
done

# Another package manager holding the locks: setup.sh waits for it, both
# for the package lists and for the installation.
states kalvedo-probe not-installed
touch "$scratch/locked"
echo 2 >"$scratch/lists-locked"
setup build kalvedo-probe
rm "$scratch/locked" "$scratch/lists-locked"
[ "$asked" = kalvedo-probe ] || fail "with the locks held, apt-get installed '$asked'"
grep -q 'update' "$scratch/apt-get.calls" || fail "with the locks held, the package lists were not updated"

# A failing update that is not about a lock ends setup.sh at once.
states kalvedo-probe not-installed
echo 1 >"$scratch/lists-locked"
sed -i 's/Could not get lock/Temporary failure resolving/' "$scratch/bin/apt-get"
if PATH="$scratch/bin:$PATH" FAKE_DPKG=$scratch "$source_dir/scripts/setup.sh" kalvedo-probe >/dev/null 2>&1; then
  fail "setup.sh went on after a failed update"
fi
sed -i 's/Temporary failure resolving/Could not get lock/' "$scratch/bin/apt-get"
rm "$scratch/lists-locked"

# The groups: on a machine without the packages of running with no display,
# `scripts/setup.sh headless` installs those and nothing of the tests.
states xvfb not-installed xauth not-installed openbox not-installed x11vnc not-installed \
  openssl not-installed vncsnapshot not-installed libgtest-dev not-installed
setup headless
[ "$asked" = "xvfb xauth openbox x11vnc openssl" ] || fail "headless asked for '$asked'"

# A package of another architecture: the architecture is added to dpkg
# before the package lists are read, once.
states kalvedo-probe:arm64 not-installed
rm -f "$scratch/foreign"
setup kalvedo-probe:arm64
[ "$asked" = kalvedo-probe:arm64 ] || fail "for an arm64 package apt-get was asked for '$asked'"
[ "$(head -n 1 "$scratch/apt-get.calls")" = "dpkg --add-architecture arm64" ] ||
  fail "arm64 was not added before apt-get ran: $(cat "$scratch/apt-get.calls")"
states kalvedo-probe:arm64 installed
setup kalvedo-probe:arm64
[ ! -f "$scratch/apt-get.calls" ] || fail "with arm64 known and its package installed, setup.sh still ran: $(cat "$scratch/apt-get.calls")"
# With multiarch dpkg lists a package once for each architecture it knows:
# both installed is installed; only the other architecture's is not this
# machine's.
states libkalvedo-twin-dev "$(printf 'amd64 installed\narm64 installed')"
setup libkalvedo-twin-dev
[ ! -f "$scratch/apt-get.calls" ] || fail "with both architectures installed setup.sh still ran: $(cat "$scratch/apt-get.calls")"
states libkalvedo-twin-dev "$(printf 'amd64 not-installed\narm64 installed')"
setup libkalvedo-twin-dev
[ "$asked" = libkalvedo-twin-dev ] || fail "with only arm64's installed apt-get was asked for '$asked'"
echo ok
