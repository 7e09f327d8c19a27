# Thin wrapper around CMake and Ninja.
BUILD ?= build
PREFIX ?= /usr/local
CMAKE_FLAGS ?=

.PHONY: all configure run test install package clean

all: configure
	cmake --build $(BUILD)

# A fresh machine gets its packages before the first configure.
configure:
	@test -f $(BUILD)/build.ninja || { bash scripts/install-deps.sh && cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); }

run: all
	./$(BUILD)/orbworks

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

# DESTDIR, when set, is put in front of PREFIX (staged installs).
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in $(BUILD).
package: all
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
