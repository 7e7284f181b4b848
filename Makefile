# The two entry points of the README:
#   make example   set up, build, and run quillc on the bundled example
#   make test      set up, build, and run every test through CTest
# Everything else here serves those two.

BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SMOKE_SECONDS ?= 3
CMAKE_GEN  := -G Ninja
# The Go toolchain offline, with its caches in the build directory.
GO_OFFLINE := GOCACHE=$(CURDIR)/$(BUILD)/go/cache GOPATH=$(CURDIR)/$(BUILD)/go/path GOFLAGS=-mod=mod \
              GOPROXY=off GO111MODULE=on GOTOOLCHAIN=local

.PHONY: example test setup build build-asan build-tsan bench fuzz fuzz-smoke clean

example: build
	./$(BUILD)/quillc list --path examples/player
	./$(BUILD)/quillc generate --path examples/player
	cat examples/player/game_registrable.gen.go
	cd examples/player && $(GO_OFFLINE) go vet ./... && echo "examples/player: go vet clean"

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

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks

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
