# quillon_go_program(TARGET name OUTPUT path SOURCE_DIR dir [ALL])
# Builds the Go program in `dir` (its own module, standard library only)
# into `path` with the installed toolchain, offline, with the Go caches in
# the build directory (cmake/GoToolchain.cmake). Differential tests and
# benchmarks compare our modules with Go's own through such programs.

function(quillon_go_program)
  cmake_parse_arguments(G "ALL" "TARGET;OUTPUT;SOURCE_DIR" "" ${ARGN})
  file(GLOB _go_sources ${G_SOURCE_DIR}/*.go ${G_SOURCE_DIR}/go.mod)
  add_custom_command(OUTPUT ${G_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E env ${QUILLON_GO_ENV} ${GO_EXECUTABLE} build -o ${G_OUTPUT} .
    WORKING_DIRECTORY ${G_SOURCE_DIR}
    DEPENDS ${_go_sources}
    COMMENT "Building the Go program ${G_TARGET}")
  if(G_ALL)
    add_custom_target(${G_TARGET} ALL DEPENDS ${G_OUTPUT})
  else()
    add_custom_target(${G_TARGET} DEPENDS ${G_OUTPUT})
  endif()
endfunction()
