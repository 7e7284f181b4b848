/*
 * Derives the code template's path from a recorded source path by joining and cleaning, without
 * looking whether the template exists.
 */
#include "codegen/template_location.h"

#include "base/filepath.h"

namespace gdnative::codegen {

std::string_view RecordedSourceFile() { return __FILE__; }

base::Result<std::string> TemplateLocation(std::string_view source_file) {
  if (!base::filepath::IsAbs(source_file)) return base::Error("could not get current file execution path");
  // The first ".." cancels the source file's own name, the second its directory.
  return base::filepath::Join({source_file, "..", "..", "cmd", "generate", "templates", kTemplateFileName});
}

}  // namespace gdnative::codegen
