# Thin wrapper around CMake and Ninja.
BUILD ?= build
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
CTEST_EXCLUDE ?=

WEB_BUILD ?= build-web
WEB_CMAKE ?= $(WEB_BUILD)-cmake
WEB_PORT ?= 8017
# Debian's emscripten runs its optimiser on node modules kept there.
export NODE_PATH ?= /usr/share/nodejs

CROSS_BUILD ?= build-cross
CROSS_TARGETS ?= aarch64 i686 s390x

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# FUZZ_RUNS set: that many inputs a target from the seed FUZZ_SEED, the same
# on every run (CI); else FUZZ_SECONDS a target, to explore.
FUZZ_RUNS ?=
FUZZ_SEED ?= 1

.PHONY: all configure configure-tests run test cross-test layers fuzz install uninstall package clean web web-run format format-check

all: configure
	cmake --build $(BUILD)

# A fresh machine gets the packages of the program before the first
# configure; the tests are switched on by the first make test.
configure:
	@test -f $(BUILD)/build.ninja || { bash scripts/install-deps.sh program && cmake -S . -B $(BUILD) -G Ninja -DORBWORKS_TESTS=OFF $(CMAKE_FLAGS); }

configure-tests: configure
	@bash scripts/install-deps.sh
	@grep -q '^ORBWORKS_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || cmake $(BUILD) -DORBWORKS_TESTS=ON

# The program alone, not the test suite.
run: configure
	cmake --build $(BUILD) --target orbworks
	./$(BUILD)/orbworks

# CTEST_EXCLUDE leaves out the tests whose names it matches, e.g. ^web\. the page.
test: configure-tests
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc) $(if $(CTEST_EXCLUDE),-E '$(CTEST_EXCLUDE)')

# The program and its unit tests built for other machines with Debian's
# cross compilers and run under qemu-user (scripts/cross-test.sh), each
# compared with the program of $(BUILD), built for this machine.
cross-test: configure
	@bash scripts/install-deps.sh cross
	cmake --build $(BUILD) --target orbworks
	CROSS_BUILD=$(CROSS_BUILD) bash scripts/cross-test.sh $(BUILD)/orbworks $(CROSS_TARGETS)

# The layer check: every layer's library, its headers compiled alone and its
# link check, then what the compiler read for each file against the layers.
layers: configure
	cmake --build $(BUILD) --target layer_checks
	bash scripts/check-layers.sh $(BUILD)

# libFuzzer targets (clang++), each run from its saved corpus for FUZZ_RUNS
# inputs from a fixed seed, or for FUZZ_SECONDS.
fuzz:
	@test -f $(FUZZ_BUILD)/build.ninja || { bash scripts/install-deps.sh && cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DORBWORKS_FUZZ=ON -DORBWORKS_TESTS=OFF; }
	cmake --build $(FUZZ_BUILD)
	bash fuzz/run.sh $(FUZZ_BUILD) $(if $(FUZZ_RUNS),--runs $(FUZZ_RUNS) --seed $(FUZZ_SEED),$(FUZZ_SECONDS))

# The optimised program of the build, stripped, with its manual page and
# documents. DESTDIR, when set, is put in front of PREFIX (staged installs).
install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX) --strip

# Removes what `make install` with the same PREFIX and DESTDIR installed.
uninstall: all
	DESTDIR="$(DESTDIR)" bash scripts/uninstall.sh $(BUILD) $(PREFIX)

# The Debian package, in $(BUILD).
package: all
	cd $(BUILD) && cpack -G DEB

# The browser edition: the page's files alone in $(WEB_BUILD), index.html at
# the top and the one-file page orbworks.html beside it; CMake's own files
# in $(WEB_CMAKE), so that serving $(WEB_BUILD) shows nothing else.
web:
	@rm -rf $(WEB_BUILD)/.cmake
	@test -f $(WEB_CMAKE)/build.ninja || { bash scripts/install-deps.sh && emcmake cmake -S . -B $(WEB_CMAKE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBWORKS_PORTABLE_EXTENDED=ON -DORBWORKS_TESTS=OFF -DORBWORKS_PAGE_DIR=$(abspath $(WEB_BUILD)); }
	cmake --build $(WEB_CMAKE)

# Serves the page's files, and nothing else, on this machine only.
web-run: web
	/usr/bin/python3 scripts/serve_page.py $(WEB_BUILD) $(WEB_PORT)

# The C++ layout of .clang-format: format lays out every file of src, tests,
# bench and fuzz; format-check lists the files it would change and fails.
format:
	@bash scripts/install-deps.sh
	bash scripts/check-format.sh --fix

format-check:
	@bash scripts/install-deps.sh
	bash scripts/check-format.sh

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(WEB_CMAKE) $(CROSS_BUILD)
