/*
 * Works out the code template's path from an absolute starting file, either a recorded source path
 * or the tool's executable.
 */
#include "codegen/template_location.h"

#include "base/filepath.h"

namespace quillon::codegen {

// __FILE__ names the file it is written in, so this function has to stay in this one.
std::string_view RecordedSourceFile() { return __FILE__; }

base::Result<std::string> TemplateLocation(std::string_view source_file) {
  if (!base::filepath::IsAbs(source_file)) return base::Error("could not get current file execution path");
  // The first ".." drops the file name, the second its directory.
  return base::filepath::Join({source_file, "..", "..", "cmd", "generate", "templates", kTemplateFileName});
}

base::Result<std::string> InstalledTemplateLocation(std::string_view executable, std::string_view relative) {
  if (!base::filepath::IsAbs(executable)) return base::Error("could not get current file execution path");
  // Here a single ".." drops the executable's name, leaving its directory.
  return base::filepath::Join({executable, "..", relative});
}

}  // namespace quillon::codegen
