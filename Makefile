# Thin wrapper around CMake and Ninja.
BUILD ?= build
PREFIX ?= /usr/local
CMAKE_FLAGS ?=

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all configure run test fuzz install uninstall package clean

all: configure
	cmake --build $(BUILD)

# A fresh machine gets its packages before the first configure.
configure:
	@test -f $(BUILD)/build.ninja || { bash scripts/install-deps.sh && cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); }

run: all
	./$(BUILD)/orbworks

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

# libFuzzer targets (clang++), each run for FUZZ_SECONDS from its saved corpus.
fuzz:
	@test -f $(FUZZ_BUILD)/build.ninja || { bash scripts/install-deps.sh && cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DORBWORKS_FUZZ=ON -DORBWORKS_TESTS=OFF; }
	cmake --build $(FUZZ_BUILD)
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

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

clean:
	rm -rf $(BUILD)
