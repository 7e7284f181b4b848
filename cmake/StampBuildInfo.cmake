# Writes the build identification source. Run at every build (cmake -P) with
# SOURCE_DIR, OUTPUT and VERSION set; the file is replaced only when its
# text changes, so an unchanged stamp rebuilds nothing.
find_package(Git QUIET)

set(commit "unknown")
set(builder "")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=7 HEAD
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE out RESULT_VARIABLE rc
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0 AND out)
    set(commit "${out}")
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} config user.email
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE out RESULT_VARIABLE rc
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(rc EQUAL 0 AND out)
    set(builder "${out}")
  endif()
endif()
if(NOT builder)
  set(user "$ENV{USER}")
  if(NOT user)
    execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  cmake_host_system_information(RESULT host QUERY HOSTNAME)
  set(builder "${user}@${host}")
endif()

# Local time with its UTC offset, e.g. 2021-12-17T21:58:33+0100. A set
# SOURCE_DATE_EPOCH gives a reproducible date instead.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND date -d "@$ENV{SOURCE_DATE_EPOCH}" +%Y-%m-%dT%H:%M:%S%z
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
  execute_process(COMMAND date +%Y-%m-%dT%H:%M:%S%z OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

foreach(var commit builder date)
  string(REPLACE "\\" "\\\\" ${var} "${${var}}")
  string(REPLACE "\"" "\\\"" ${var} "${${var}}")
endforeach()

set(text "// Generated at build time; do not edit.
#include \"cmd/quillc/build_info.h\"

namespace quillc {

const BuildInfo& GetBuildInfo() {
  static const BuildInfo info{\"${VERSION}\", \"${commit}\", \"${date}\", \"${builder}\"};
  return info;
}

}  // namespace quillc
")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
