# quillon_go_game_library(TARGET name PACKAGE_DIR dir OUTPUT path [PROJECT dir] [EXCLUDE_FROM_ALL])
# Builds the GDNative library `path` from the Go package of registrable
# classes in `dir` with the build tree's `quillc build --out path` (generate,
# then `go build -buildmode=c-shared` of a main package that imports it,
# linking the libquillon of this build directory), as a user's build does
# but without a Godot project. The Go toolchain runs offline with its
# caches, and quillc build its work directory, in the build directory.
#
# With PROJECT, the Godot project `dir` is copied afresh to the directory
# that holds `path` less its bin/ (OUTPUT must then be COPY/bin/lib<package>.so)
# and the build is `quillc build --project COPY`, which writes the library,
# the project's .gdnlib and a .gdns per class there: the copy is the project
# as a user's build leaves it, and the source project stays clean.
#
# With EXCLUDE_FROM_ALL the library is built only when a target that needs
# it is (the benchmarks' libraries: `make bench` builds them, `make test`
# does not).
set(QUILLON_BINDING_DIR ${PROJECT_SOURCE_DIR}/binding)

function(quillon_go_game_library)
  cmake_parse_arguments(G "EXCLUDE_FROM_ALL" "TARGET;PACKAGE_DIR;OUTPUT;PROJECT" "" ${ARGN})
  file(GLOB _game_sources ${G_PACKAGE_DIR}/*.go ${G_PACKAGE_DIR}/go.mod)
  list(FILTER _game_sources EXCLUDE REGEX "_registrable\\.gen\\.go$")
  file(GLOB_RECURSE _binding_sources ${QUILLON_BINDING_DIR}/*.go ${QUILLON_BINDING_DIR}/*.c
       ${QUILLON_BINDING_DIR}/*.h ${QUILLON_BINDING_DIR}/go.mod)
  set(_go_env ${CMAKE_COMMAND} -E env ${QUILLON_GO_ENV} XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/quillon-cache)
  if(G_PROJECT)
    get_filename_component(_bin ${G_OUTPUT} DIRECTORY)
    get_filename_component(_copy ${_bin} DIRECTORY)
    file(GLOB_RECURSE _project_files ${G_PROJECT}/*)
    set(_commands
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${_copy}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${G_PROJECT} ${_copy}
      COMMAND ${_go_env} $<TARGET_FILE:quillc> build --path ${G_PACKAGE_DIR} --project ${_copy})
  else()
    set(_project_files)
    set(_commands COMMAND ${_go_env} $<TARGET_FILE:quillc> build --path ${G_PACKAGE_DIR} --out ${G_OUTPUT})
  endif()
  add_custom_command(OUTPUT ${G_OUTPUT}
    ${_commands}
    DEPENDS ${_game_sources} ${_binding_sources} ${_project_files} quillon quillc
            ${PROJECT_SOURCE_DIR}/cmd/generate/templates/gdnative_wrapper.go.tmpl
            ${CMAKE_BINARY_DIR}/pkgconfig/quillon.pc
    COMMENT "Building the Go game library ${G_TARGET}")
  if(G_EXCLUDE_FROM_ALL)
    add_custom_target(${G_TARGET} DEPENDS ${G_OUTPUT})
  else()
    add_custom_target(${G_TARGET} ALL DEPENDS ${G_OUTPUT})
  endif()
endfunction()
