# The Go toolchain every build, test and benchmark of the tree uses: Go 1.23
# or later, taken from Debian's golang-1.23-go (/usr/lib/go-1.23/bin) before
# whatever `go` comes first on PATH. Go 1.19, Debian 12's golang-go, is not
# enough: a call from an engine thread into Go costs about 2 us there against
# about 0.1 us on 1.23, and deep re-entry from the engine kills the process.
#
# Sets GO_EXECUTABLE, GOFMT_EXECUTABLE, GO_BIN_DIR, GO_VERSION, and
# QUILLON_GO_ENV: the environment (for `cmake -E env`) that runs the
# toolchain offline with its caches in the build directory and its bin
# directory first on PATH, so that the gofmt quillc runs is the same
# release as the go that builds.
set(QUILLON_GO_MIN_VERSION 1.23)

find_program(GO_EXECUTABLE go HINTS /usr/lib/go-1.23/bin NO_DEFAULT_PATH)
if(NOT GO_EXECUTABLE)
  find_program(GO_EXECUTABLE go)
endif()
if(NOT GO_EXECUTABLE)
  message(FATAL_ERROR "Go ${QUILLON_GO_MIN_VERSION} not found: install golang-1.23-go (scripts/setup does)")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env GOTOOLCHAIN=local ${GO_EXECUTABLE} env GOVERSION
                OUTPUT_VARIABLE _go_version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _go_status)
string(REGEX MATCH "^go([0-9]+\\.[0-9]+(\\.[0-9]+)?)" _go_match "${_go_version}")
set(GO_VERSION "${CMAKE_MATCH_1}")
if(NOT _go_status EQUAL 0 OR GO_VERSION VERSION_LESS QUILLON_GO_MIN_VERSION)
  message(FATAL_ERROR "${GO_EXECUTABLE} is Go '${_go_version}'; quillon needs Go ${QUILLON_GO_MIN_VERSION} "
                      "or later (Debian: golang-1.23-go, from bookworm-backports; scripts/setup installs it)")
endif()

get_filename_component(GO_BIN_DIR ${GO_EXECUTABLE} DIRECTORY)
find_program(GOFMT_EXECUTABLE gofmt HINTS ${GO_BIN_DIR} NO_DEFAULT_PATH REQUIRED)

set(QUILLON_GO_ENV
    PATH=${GO_BIN_DIR}:$ENV{PATH}
    GOCACHE=${CMAKE_BINARY_DIR}/go/cache GOPATH=${CMAKE_BINARY_DIR}/go/path
    GOFLAGS=-mod=mod GOPROXY=off GO111MODULE=on GOTOOLCHAIN=local)
message(STATUS "Go ${GO_VERSION}: ${GO_EXECUTABLE}")

# The corpus of real Go that the front end's tests and benchmarks read: the
# sources of Debian's Go 1.19 (golang-go) when installed, which the tests'
# list of known differences was written against, else the toolchain's own.
if(EXISTS /usr/lib/go-1.19/src AND EXISTS /usr/lib/go-1.19/test)
  set(QUILLON_GO_CORPUS_ROOT /usr/lib/go-1.19)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env GOTOOLCHAIN=local ${GO_EXECUTABLE} env GOROOT
                  OUTPUT_VARIABLE QUILLON_GO_CORPUS_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
