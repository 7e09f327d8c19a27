# Thin wrapper around CMake and Ninja.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all configure run test clean

all: configure
	cmake --build $(BUILD)

# A fresh machine gets its packages before the first configure.
configure:
	@test -f $(BUILD)/build.ninja || { bash scripts/install-deps.sh && cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); }

run: all
	./$(BUILD)/orbworks

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

clean:
	rm -rf $(BUILD)
