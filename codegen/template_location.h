#ifndef QUILLON_CODEGEN_TEMPLATE_LOCATION_H_
#define QUILLON_CODEGEN_TEMPLATE_LOCATION_H_

#include <string>
#include <string_view>

#include "base/error.h"

namespace quillon::codegen {

// The code template's file name under cmd/generate/templates.
inline constexpr char kTemplateFileName[] = "gdnative_wrapper.go" ".tmpl";

// The absolute path of template_location.cpp as the compiler saw it when
// the tool was built; the build passes absolute source paths, so the
// template is found next to the sources whatever the working directory.
std::string_view RecordedSourceFile();

// Where the code template is, given the path of template_location.cpp as
// recorded when the tool was built (RecordedSourceFile, or another for
// tests): that path joined with "..", "..", "cmd", "generate", "templates"
// and the file name, then cleaned, so codegen/template_location.cpp gives
// cmd/generate/templates/gdnative_wrapper.go.tmpl under the same root.
// Fails with "could not get current file execution path" when the
// recorded path is not absolute.
base::Result<std::string> TemplateLocation(std::string_view source_file);

// Where an installed tool finds the code template: `relative`, the
// template's install location relative to the tool's own install directory,
// joined to the directory of `executable` (the tool's file) and cleaned, so
// /usr/bin/quillc with "../share/quillon/gdnative_wrapper.go.tmpl" gives
// /usr/share/quillon/gdnative_wrapper.go.tmpl. Fails like TemplateLocation
// when `executable` is not absolute.
base::Result<std::string> InstalledTemplateLocation(std::string_view executable, std::string_view relative);

}  // namespace quillon::codegen

#endif  // QUILLON_CODEGEN_TEMPLATE_LOCATION_H_
