# The two everyday commands: `make run` and `make test`.
# Both install what is missing, configure and build first: `make run` only
# what the program needs, `make test` everything the tests need.

BUILD      ?= build
BUILD_REL  ?= build-release
BUILD_SAN  ?= build-sanitize
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# WERROR=ON turns compiler warnings into errors, as CI builds.
WERROR     ?= OFF

.PHONY: all setup configure build run test bench sanitize clean
.PHONY: fuzz screenshots startup-count soak portable-check

BUILD_FUZZ   ?= build-fuzz
FUZZ_SECONDS ?= 60

all: build

setup:
	@scripts/setup.sh build headless test

# The build folder, configured with the tests and benchmarks.
configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKALVEDO_BUILD_TESTS=ON -DKALVEDO_WITH_BENCH=ON -DKALVEDO_WERROR=$(WERROR) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program: a fresh build folder is configured without the tests
# and benchmarks, an existing one is kept as it is. The build speaks in one
# line; its output goes to $(BUILD)/make-run.log.
run:
	@scripts/build_program.sh $(BUILD) $(JOBS) $(CMAKE_ARGS)
	@scripts/run.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench:
	@scripts/setup.sh build test
	cmake -S . -B $(BUILD_REL) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD_REL) -j $(JOBS)
	@scripts/bench.sh $(BUILD_REL)
	@scripts/startup_count.sh $(BUILD_REL)

# Start-up of Kalvedo and of the minimal Qt program to the first paint, in
# instructions counted by valgrind: a figure that machine load does not move.
startup-count: setup
	cmake -S . -B $(BUILD_REL) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD_REL) -j $(JOBS) --target kalvedo bench_startup
	@scripts/startup_count.sh $(BUILD_REL)

sanitize: setup
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DKALVEDO_SANITIZE=ON -DKALVEDO_WITH_BENCH=OFF \
	  -DKALVEDO_WERROR=$(WERROR) $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j $(JOBS)
	cd $(BUILD_SAN) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

.PHONY: package
# The Debian package $(BUILD)/kalvedo_<version>_<architecture>.deb, with the
# dependencies read off the program; install it with apt-get.
package: build
	cmake --build $(BUILD) --target package

# Every package the project makes, each built afresh in build-dist/ from a
# clean work tree, into dist/ with their SHA-256 sums in dist/SHA256SUMS:
# the amd64 and arm64 .deb, the Windows zip and installer, the web zip.
# `make release PACKAGES="deb-amd64 web"` builds some of them; dist/ then
# holds those alone. The version is project()'s in CMakeLists.txt.
.PHONY: release
PACKAGES ?= deb-amd64 deb-arm64 windows web
release:
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/release.sh $(PACKAGES)

# Kalvedo embedded in another project through add_subdirectory(): configured
# with its defaults and the program built there, with a program of the
# embedding project's own. `make test` only configures it; CI runs this.
.PHONY: embedded-test
BUILD_EMBEDDED ?= build-embedded
embedded-test: setup
	cmake -DSOURCE=$(CURDIR) -DSCRATCH=$(CURDIR)/$(BUILD_EMBEDDED) -DCOMPILER=$$(command -v c++) \
	  -DLAUNCHER=$$(command -v ccache) -DBUILD=ON -DJOBS=$(JOBS) -P tests/build/embedded_build_test.cmake

clean:
	rm -rf $(BUILD) $(BUILD_REL) $(BUILD_SAN) $(BUILD_FUZZ) $(BUILD_WIN) $(BUILD_WIN_CORE) \
	  $(BUILD_ARM64) $(BUILD_ARM64_CORE) $(BUILD_WEB) $(BUILD_WEB_CORE) $(BUILD_EMBEDDED) build-dist

# Windows, cross-built with MinGW-w64: `make windows` makes
# $(BUILD_WIN)/kalvedo-<version>-windows-x64.zip and -setup.exe; `make
# windows-test` runs the Windows tests under Wine. Qt and the other
# libraries are built once from Debian's sources, into ~/.cache/kalvedo/windows.
# `make windows-core-test`, which CI runs, builds and runs under Wine only
# the number core's and the reference's tests, which need no Qt.
.PHONY: windows windows-test windows-core-test
BUILD_WIN ?= build-windows
BUILD_WIN_CORE ?= build-windows-core

windows:
	@scripts/setup.sh windows
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows/build.sh $(BUILD_WIN)

windows-test:
	@scripts/setup.sh windows
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows/test.sh $(BUILD_WIN)

windows-core-test:
	@scripts/setup.sh windows
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows/test.sh --core $(BUILD_WIN_CORE)

# arm64 (64-bit Raspberry Pi OS, Debian for arm64), cross-built with
# Debian's aarch64 compiler against Debian's arm64 packages (multiarch):
# `make arm64` makes $(BUILD_ARM64)/kalvedo_<version>_arm64.deb; `make
# arm64-test` runs the tests under QEMU and installs the package into a root
# of Debian for arm64, kept in ~/.cache/kalvedo/arm64. `make
# arm64-core-test`, which CI runs, builds and runs under QEMU only the number
# core's and the reference's tests, which need no Qt.
.PHONY: arm64 arm64-test arm64-core-test
BUILD_ARM64 ?= build-arm64
BUILD_ARM64_CORE ?= build-arm64-core

arm64:
	@scripts/setup.sh arm64
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/arm64/build.sh $(BUILD_ARM64)

arm64-test:
	@scripts/setup.sh arm64
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/arm64/test.sh $(BUILD_ARM64)

arm64-core-test:
	@scripts/setup.sh arm64-core
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/arm64/test.sh --core $(BUILD_ARM64_CORE)

# libFuzzer targets for the number core, FUZZ_SECONDS each, with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer. Not part of CI.
fuzz:
	@scripts/setup.sh build fuzz
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVEDO_FUZZ=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@scripts/fuzz.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

# The software extended type against the x87 unit, bit for bit, value and
# fault, on DIFFERENTIAL_OPERATIONS random operations and every pair of edge
# operands; prints how many it compared. `make test` runs a short sample.
DIFFERENTIAL_OPERATIONS ?= 100000000
portable-check: configure
	cmake --build $(BUILD) -j $(JOBS) --target extended_differential_test
	KALVEDO_DIFFERENTIAL_OPERATIONS=$(DIFFERENTIAL_OPERATIONS) $(BUILD)/tests/core/extended_differential_test

# The long soak run: SOAK_EVENTS random events through the real windows for
# each of SOAK_SEEDS, checked after every event. `make test` runs a short
# one; CI runs 20,000 events for the first seed and for one of its own.
SOAK_EVENTS ?= 100000
SOAK_SEEDS  ?= 20240613 7 1989
soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target soak_test
	@scripts/soak.sh $(BUILD) $(SOAK_EVENTS) $(SOAK_SEEDS)

# The eight windows as PNG files in docs/screenshots/, rendered offscreen.
screenshots:
	@scripts/setup.sh build test
	cmake -S . -B $(BUILD_REL) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD_REL) -j $(JOBS) --target kalvedo_screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD_REL)/bench/kalvedo_screenshots docs/screenshots

# Kalvedo in a web browser, built for WebAssembly with Debian's Emscripten:
# `make web` writes the page to $(BUILD_WEB)/ and $(BUILD_WEB)/kalvedo-<version>-web.zip;
# `make web-run` serves it on 127.0.0.1; `make web-test` runs the core's
# tests under Node and the page in a headless Chromium; `make web-bench`
# weighs the page and times its first paint. Qt and the other libraries are
# built once from Debian's sources, into ~/.cache/kalvedo/web.
# `make web-core-test` builds and runs under Node only the number core's
# and the reference's tests, which need no Qt; with WEB_REFERENCE=OFF (as
# CI runs it) only the core's, without GMP.
.PHONY: web web-run web-test web-core-test web-bench
BUILD_WEB ?= build-web
BUILD_WEB_CORE ?= build-web-core
WEB_PORT ?= 8080
WEB_REFERENCE ?= ON

web:
	@scripts/setup.sh web
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/web/build.sh $(BUILD_WEB)

web-run:
	@scripts/setup.sh web
	@[ -f $(BUILD_WEB)/kalvedo.wasm ] || $(MAKE) --no-print-directory web
	@/usr/bin/python3 scripts/web/serve.py $(BUILD_WEB) --port $(WEB_PORT)

web-core-test:
	@scripts/setup.sh web-core
	@JOBS=$(JOBS) WERROR=$(WERROR) KALVEDO_WEB_REFERENCE=$(WEB_REFERENCE) scripts/web/test.sh --core $(BUILD_WEB_CORE)

web-test:
	@scripts/setup.sh web build test
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/web/test.sh $(BUILD_WEB)

web-bench:
	@scripts/setup.sh web build test
	@JOBS=$(JOBS) scripts/web/bench.sh $(BUILD_WEB)
