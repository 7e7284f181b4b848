# The two entry points of the README:
#   make example   set up, build, and run the bundled Go game in the engine
#   make test      set up, build, and run every test through CTest
# Everything else here serves those two.

BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SMOKE_SECONDS ?= 3
CMAKE_GEN  := -G Ninja
# Go 1.23 (Debian's golang-1.23-go) before any other go on PATH, offline,
# with its caches in the build directory.
GO_BIN     ?= /usr/lib/go-1.23/bin
export PATH := $(GO_BIN):$(PATH)
GO_OFFLINE := GOCACHE=$(CURDIR)/$(BUILD)/go/cache GOPATH=$(CURDIR)/$(BUILD)/go/path GOFLAGS=-mod=mod \
              GOPROXY=off GO111MODULE=on GOTOOLCHAIN=local

.PHONY: example dodge test setup build build-asan build-tsan bench fuzz fuzz-smoke deb clean godot-package

# The README's story: list the classes, build the game's GDNative library
# and its Godot files with `quillc build`, and run the game's script in the
# headless engine. Builds only what that needs: the tool and libquillon.
example: setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target quillc quillon
	./$(BUILD)/quillc list --path examples/player
	$(GO_OFFLINE) XDG_CACHE_HOME=$(CURDIR)/$(BUILD)/quillon-cache \
	  ./$(BUILD)/quillc build --path examples/player --project examples/player/project
	cd examples/player && $(GO_OFFLINE) PKG_CONFIG_PATH=$(CURDIR)/$(BUILD)/pkgconfig go vet ./... && \
	  echo "examples/player: go vet clean"
	scripts/run-godot-project examples/player/project $(BUILD)/example-run main.gd

# The dodging game of examples/dodge, built by `quillc build` into its own
# Godot project and played in the desktop engine (a window: arrow keys and
# the Start button).
dodge: setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target quillc quillon
	$(GO_OFFLINE) XDG_CACHE_HOME=$(CURDIR)/$(BUILD)/quillon-cache \
	  ./$(BUILD)/quillc build --path examples/dodge --project examples/dodge/project
	godot3 --path examples/dodge/project

test: build build-asan build-tsan fuzz
	scripts/fuzz-smoke $(CURDIR)/$(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)
	ctest --test-dir $(ASAN_BUILD) -L unit --output-on-failure -j $(JOBS)
	ctest --test-dir $(TSAN_BUILD) -L tsan --output-on-failure -j $(JOBS) --no-tests=ignore
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

setup:
	scripts/setup

# Release build of everything: the tool, the libraries, all tests.
build: setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
build-asan: setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DQUILLON_SANITIZE="address;undefined" -DQUILLON_UNIT_TESTS_ONLY=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Only the tests labelled "tsan", under ThreadSanitizer.
build-tsan: setup
	cmake -S . -B $(TSAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DQUILLON_SANITIZE=thread -DQUILLON_UNIT_TESTS_ONLY=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target tsan_tests

# Regenerates binding/godot from the installed engine's API description
# (the engine runs in the build directory, where it leaves its log).
godot-package: build
	mkdir -p $(BUILD)/godot-api
	cd $(BUILD)/godot-api && HOME=$(CURDIR)/$(BUILD)/godot-api godot3-server --gdnative-generate-json-api \
	  $(CURDIR)/$(BUILD)/godot-api/api.json >/dev/null 2>&1 || test -s $(CURDIR)/$(BUILD)/godot-api/api.json
	./$(BUILD)/godotgen --api $(BUILD)/godot-api/api.json --out binding/godot

# Builds every benchmark, and runs the binding's: method calls on Go, C++
# and GDScript classes inside the engine, side by side; then the math of
# the value types in Go against the engine's, and the dodging game's logic
# per frame in Go and in GDScript.
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	cmake --build $(BUILD) --target binding_bench
	cmake --build $(BUILD) --target math_bench
	cmake --build $(BUILD) --target dodge_bench

# The Debian package, $(BUILD)/quillon_<version>_amd64.deb, from the Release
# build (CPack; see packaging/).
deb: build
	cd $(BUILD) && cpack -G DEB

# libFuzzer targets, with clang, under AddressSanitizer.
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUILLON_SANITIZE="address;undefined" -DQUILLON_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

# Each fuzz target replays its seeds and former findings, then fuzzes for
# FUZZ_SMOKE_SECONDS from a fixed seed (`make test` runs this too).
fuzz-smoke: fuzz
	scripts/fuzz-smoke $(CURDIR)/$(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
