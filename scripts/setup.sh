#!/usr/bin/env bash
# Installs the Debian packages Kalvedo needs, by group:
#   scripts/setup.sh [GROUP|PACKAGE ...]
# With no argument: everything `make test` needs (build, headless, test).
# The web group also lays the web tests' npm packages in tests/web/node_modules.
# Does nothing when they are all there. Uses apt-get as root, sudo otherwise,
# and waits for another package manager to let go of its lock.
set -euo pipefail

# Building and running the program.
build=(
  build-essential g++ cmake make pkg-config
  qt6-base-dev qt6-base-private-dev
  qt6-qpa-plugins          # Qt's windowing plugins, xcb and offscreen
  qt6-translations-l10n    # Qt's own texts in Slovenian (the edit boxes' context menu)
  libjpeg62-turbo-dev      # the author's picture
  libxcb1-dev              # asking the window manager for a window's frame
  fonts-dejavu-core        # the windows' fonts
)
# Running it on a machine with no display (scripts/run.sh).
headless=(
  xvfb                     # the virtual screen
  xauth                    # its cookie
  openbox                  # title bars, close boxes, moving windows
  tint2                    # a task bar that brings minimised windows back
  x11vnc                   # serving the screen on 127.0.0.1
  openssl                  # writing the VNC password file
)
# Building and running the tests and benchmarks.
test=(
  libgtest-dev googletest
  libbenchmark-dev
  libgmp-dev               # exact rationals for the reference the fuzzers and the soak judge by
  valgrind                 # make bench / make startup-count: instructions to the first paint
  desktop-file-utils appstream   # validating the menu entry and metainfo
  dpkg-dev                 # dpkg-shlibdeps, for the Debian package
  vncsnapshot              # the run test's VNC client
  imagemagick              # the run test reads pixels of its snapshot
  python3                  # the run test holds a port with a listener
  iproute2                 # ss: what listens where
  wmctrl                   # the run and desktop tests close, raise and maximise windows
  xdotool                  # the desktop test: keys, clicks, minimising
  python3-xlib             # the desktop test: reading the windows and the screen
  orca                     # the Orca test: Debian's screen reader hears the program
  at-spi2-core             # its accessibility bus and registry
  dbus-daemon dbus-bin     # its session D-Bus, and dbus-send to switch accessibility on
  procps                   # pgrep: waiting for another Orca of the same user to end
  espeak-ng                # the spoken numbers test: Orca's Slovenian voice on Debian
)
# make package
package=(dpkg-dev)
# make fuzz
fuzz=(clang libclang-rt-14-dev)
# make windows, make windows-test: the cross build, its packages and Wine.
# Also adds Debian's source archive to apt's lists (see below).
windows=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  cmake ninja-build
  dpkg-dev                 # dpkg-source unpacks Debian's sources of Qt, libjpeg-turbo, GoogleTest and GMP
  m4                       # GMP's build
  perl                     # Qt's header generator
  qt6-base-dev qt6-base-dev-tools   # moc, rcc and uic of this machine, which Qt for Windows uses
  qt6-translations-l10n    # Qt's Slovenian texts, shipped beside kalvedo.exe
  fonts-dejavu-core        # the windows' fonts in the offscreen tests under Wine
  nsis                     # the installer
  zip unzip                # the zip package and its check
  wine64 wine              # the tests and the installer under Wine
  # Wine's X11 driver loads these at run time (recommended, not required, by Wine).
  libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3 libxxf86vm1 fonts-wine
  xvfb xauth openbox xdotool python3-xlib   # the installer test on a virtual screen
)
# make arm64-core-test: the number core's and the reference's tests built
# with Debian's aarch64 compiler and run under QEMU. Debian's arm64 packages
# (":arm64") come through multiarch: asking for one adds arm64 to dpkg's
# architectures (see below).
arm64_core=(
  g++-aarch64-linux-gnu binutils-aarch64-linux-gnu
  cmake ninja-build
  libgtest-dev:arm64 googletest
  libgmp-dev:arm64         # the exact reference
  qemu-user-static         # runs arm64 programs here, and (binfmt) in the arm64 root
)
# make arm64, make arm64-test: the whole program for arm64, its Debian
# package and the root of Debian for arm64 that the package is installed into.
arm64=(
  "${arm64_core[@]}" crossbuild-essential-arm64
  qt6-base-dev:arm64 qt6-base-private-dev:arm64 qt6-qpa-plugins:arm64
  qt6-base-dev-tools       # moc, rcc and uic of this machine, which the arm64 build uses
  libjpeg62-turbo-dev:arm64 libxcb1-dev:arm64
  libbenchmark-dev:arm64   # the benchmarks, built with the first-paint probe the package test loads
  dpkg-dev                 # dpkg-shlibdeps reads the arm64 libraries' packages
  mmdebstrap arch-test     # the arm64 root of Debian that the package is tried in
  binfmt-support           # starts arm64 programs in that root through QEMU
  fonts-dejavu-core        # the windows' fonts in the offscreen tests
)
# make web-core-test: the number core's and the reference's tests built
# for WebAssembly and run under Node, with GoogleTest and GMP from Debian's
# sources (adds Debian's source archive to apt's lists, like windows).
web_core=(
  emscripten               # the compiler for WebAssembly (clang, lld, binaryen, Node)
  node-acorn               # Emscripten's JavaScript tools load it from /usr/share/nodejs
  cmake ninja-build
  dpkg-dev                 # dpkg-source unpacks Debian's sources of Qt, libjpeg-turbo, GoogleTest and GMP
  m4 gcc                   # GMP's build, and the programs it makes for itself
)
# make web, make web-run, make web-test, make web-bench: the WebAssembly build,
# its page and its tests in a headless browser.
web=(
  "${web_core[@]}"
  perl                     # Qt's header generator
  qt6-base-dev qt6-base-dev-tools   # moc, rcc and uic of this machine, which Qt for WebAssembly uses
  qt6-translations-l10n    # Qt's Slovenian texts, built into the page
  fonts-dejavu-core        # the program's fonts, built into the page
  fonttools qt6-l10n-tools # the page's fonts and Qt's texts cut down to what it shows (pyftsubset, lconvert)
  python3                  # make web-run serves the page with http.server
  brotli zopfli            # make web writes each file of the page brotli- and gzip-compressed, for servers to send;
                           # make web-bench compresses the floor's so
  python3-brotli           # the compression test decodes what the page's server sends
  chromium chromium-driver python3-selenium   # the page's test in a headless browser
  firefox-esr python3-websocket xvfb   # the page in Firefox, on a virtual screen, over WebDriver BiDi
  webkit2gtk-driver        # the page in WebKitGTK (Safari's engine): WebKitWebDriver drives its MiniBrowser
  python3-pil python3-numpy  # the page test reads and compares the browser's pixels
  # The Orca test in the page: Orca hears Chromium in a window on Xvfb, with
  # Openbox to give it the focus; real keys, the windows read, the session
  # D-Bus and the accessibility bus, as in the desktop's Orca test.
  orca at-spi2-core openbox xdotool python3-xlib dbus-daemon dbus-bin procps
)
# npm, which brings the web tests' axe-core (npm_modules below). A Node.js
# from elsewhere (NodeSource's nodejs, say) carries an npm of its own and
# conflicts with Debian's npm, which apt then cannot install: so Debian's npm
# only where there is no npm.
command -v npm >/dev/null 2>&1 || web+=(npm)

[ $# -gt 0 ] || set -- build headless test
packages=()
sources=no
node_modules=no
for wanted in "$@"; do
  [ "$wanted" != windows ] && [ "$wanted" != web ] && [ "$wanted" != web-core ] || sources=yes
  [ "$wanted" != web ] || node_modules=yes
  case $wanted in
    build | headless | test | package | fuzz | windows | arm64 | arm64-core | web | web-core)
      declare -n group=${wanted//-/_}
      packages+=("${group[@]}")
      unset -n group
      ;;
    *) packages+=("$wanted") ;;
  esac
done

# Any installed state counts: a package whose triggers are still pending or
# awaited is installed and works. A name without an architecture means this
# machine's own (or "all"): with multiarch dpkg also lists the same package
# of another architecture, one line each.
native=$(dpkg --print-architecture)
installed() {
  local line lines
  mapfile -t lines < <(dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$1" 2>/dev/null)
  for line in "${lines[@]}"; do
    case $1 in
      *:*) ;;
      *) [ "${line%% *}" = "$native" ] || [ "${line%% *}" = all ] || continue ;;
    esac
    case ${line#* } in
      installed | triggers-pending | triggers-awaited) return 0 ;;
    esac
  done
  return 1
}

# A package of another architecture ("name:arm64") needs that architecture
# in dpkg's list; the update below then reads its package lists.
foreign=()
for p in "${packages[@]}"; do
  case $p in
    *:*)
      arch=${p#*:}
      dpkg --print-foreign-architectures | grep -qx "$arch" || foreign+=("$arch")
      ;;
  esac
done

# The web tests check the page with axe-core from the npm registry, at the
# version tests/web/package-lock.json pins. npm records what it laid in
# node_modules in node_modules/.package-lock.json; while each package there
# has the lock's version and integrity, nothing is done. Otherwise npm ci lays
# node_modules afresh from the lock, and runs none of the packages' scripts.
web_tests=$(cd "$(dirname "$0")/.." && pwd)/tests/web
npm_modules() {
  [ $node_modules = yes ] || return 0
  node -e '
    const laid = f => { try { return require(f).packages; } catch { return {}; } };
    const pins = p => JSON.stringify(Object.keys(p).filter(k => k).sort()
      .map(k => [k, p[k].version, p[k].integrity]));
    process.exit(pins(laid(process.argv[1])) === pins(laid(process.argv[2])) ? 0 : 1);
  ' "$web_tests/package-lock.json" "$web_tests/node_modules/.package-lock.json" && return 0
  echo "Installing the web tests' npm packages into $web_tests/node_modules"
  npm ci --prefix "$web_tests" --no-audit --no-fund --ignore-scripts
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

# The Windows build cross-compiles Debian's own sources (apt-get source),
# so apt must know Debian's source archive.
source_list=/etc/apt/sources.list.d/kalvedo-debian-sources.sources
need_sources=no
if [ $sources = yes ] && ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
  need_sources=yes
fi

if [ ${#missing[@]} -eq 0 ] && [ $need_sources = no ] && [ ${#foreign[@]} -eq 0 ]; then
  npm_modules
  exit 0
fi
# Each package once, in the order asked.
[ ${#missing[@]} -eq 0 ] || mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
if [ $need_sources = yes ]; then
  echo "Adding Debian's source archive to apt: $source_list"
  "${as_root[@]}" tee "$source_list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
fi
for arch in $(printf '%s\n' "${foreign[@]}" | sort -u); do
  echo "Adding the architecture $arch to dpkg (multiarch)"
  "${as_root[@]}" dpkg --add-architecture "$arch"
done
[ ${#missing[@]} -eq 0 ] || echo "Installing missing Debian packages: ${missing[*]}"
# Another apt or dpkg may hold the locks (an update running in the
# background); wait up to ten minutes for them. apt-get waits for dpkg's
# lock itself, but not for the lock of the package lists, so the update is
# tried again while that one is held.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
for ((waited = 0; ; waited += 2)); do
  if output=$("${apt[@]}" update -qq 2>&1); then
    break
  fi
  if ! grep -q 'Could not get lock' <<<"$output" || [ "$waited" -ge 600 ]; then
    echo "$output" >&2
    exit 1
  fi
  [ "$waited" -gt 0 ] || echo "Waiting for another package manager to let go of the package lists"
  sleep 2
done
[ ${#missing[@]} -eq 0 ] || "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
npm_modules
