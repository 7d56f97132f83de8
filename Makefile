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
	rm -rf $(BUILD) $(BUILD_REL) $(BUILD_SAN) $(BUILD_FUZZ) $(BUILD_EMBEDDED) build-dist \
	  $(foreach system,$(CROSS),$($(system)_build) $($(system)_core))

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

# The other systems, each cross-built on this machine:
#   make SYSTEM            its packages, in BUILD_<SYSTEM>
#   make SYSTEM-test       every test its build has, under Wine, QEMU or
#                          Node and browsers
#   make SYSTEM-core-test  only the number core's and the reference's tests,
#                          which need no Qt, in BUILD_<SYSTEM>_CORE (CI runs these)
# windows: MinGW-w64; $(BUILD_WIN)/kalvedo-<version>-windows-x64.zip and
#   -setup.exe; the tests under Wine, the installer's on a virtual screen.
# arm64 (64-bit Raspberry Pi OS, Debian for arm64): Debian's aarch64 compiler
#   against Debian's arm64 packages (multiarch); $(BUILD_ARM64)/kalvedo_<version>_arm64.deb;
#   the tests under QEMU, and the package installed into a root of Debian
#   for arm64, kept in ~/.cache/kalvedo/arm64.
# web: Debian's Emscripten; the page in $(BUILD_WEB)/ and
#   $(BUILD_WEB)/kalvedo-<version>-web.zip; the core's tests under Node, then
#   the page in a headless Chromium, Firefox and WebKitGTK. web-core-test
#   with WEB_REFERENCE=OFF (as CI runs it) leaves out the reference and GMP.
#   `make web-run` serves the page on 127.0.0.1; `make web-bench` weighs
#   the page and times its first paint.
# Qt and the other libraries of windows and web are built once from
# Debian's sources (scripts/cross.sh), into ~/.cache/kalvedo/SYSTEM.
CROSS := windows arm64 web
BUILD_WIN ?= build-windows
BUILD_WIN_CORE ?= build-windows-core
BUILD_ARM64 ?= build-arm64
BUILD_ARM64_CORE ?= build-arm64-core
BUILD_WEB ?= build-web
BUILD_WEB_CORE ?= build-web-core
WEB_PORT ?= 8080
WEB_REFERENCE ?= ON

# Per system: its two build folders; where they are not the system's own
# name, the groups of scripts/setup.sh for the tests and for the core's
# tests; what the core's tests are told.
windows_build = $(BUILD_WIN)
windows_core = $(BUILD_WIN_CORE)
arm64_build = $(BUILD_ARM64)
arm64_core = $(BUILD_ARM64_CORE)
arm64_core_setup = arm64-core
web_build = $(BUILD_WEB)
web_core = $(BUILD_WEB_CORE)
web_test_setup = web build test
web_core_setup = web-core
web_core_env = KALVEDO_WEB_REFERENCE=$(WEB_REFERENCE)

define cross_targets
.PHONY: $(1) $(1)-test $(1)-core-test
$(1):
	@scripts/setup.sh $(1)
	@JOBS=$$(JOBS) WERROR=$$(WERROR) scripts/$(1)/build.sh $$($(1)_build)

$(1)-test:
	@scripts/setup.sh $$(or $$($(1)_test_setup),$(1))
	@JOBS=$$(JOBS) WERROR=$$(WERROR) scripts/$(1)/test.sh $$($(1)_build)

$(1)-core-test:
	@scripts/setup.sh $$(or $$($(1)_core_setup),$(1))
	@JOBS=$$(JOBS) WERROR=$$(WERROR) $$($(1)_core_env) scripts/$(1)/test.sh --core $$($(1)_core)
endef
$(foreach system,$(CROSS),$(eval $(call cross_targets,$(system))))

.PHONY: web-run web-bench
web-run:
	@scripts/setup.sh web
	@[ -f $(BUILD_WEB)/kalvedo.wasm ] || $(MAKE) --no-print-directory web
	@/usr/bin/python3 scripts/web/serve.py $(BUILD_WEB) --port $(WEB_PORT)

web-bench:
	@scripts/setup.sh web build test
	@JOBS=$(JOBS) scripts/web/bench.sh $(BUILD_WEB)
