#ifndef QUILLON_CMD_QUILLC_TEMPLATE_LOCATION_H_
#define QUILLON_CMD_QUILLC_TEMPLATE_LOCATION_H_

#include <string>
#include <string_view>

#include "base/error.h"

namespace quillc {

// The code template's file name under cmd/generate/templates.
inline constexpr char kTemplateFileName[] = "gdnative_wrapper.go" ".tmpl";

// Where the code template is, given the absolute path of the generate
// command's source file as recorded when the tool was built: that path
// joined with "..", "..", "generate", "templates" and the file name, then
// cleaned, so cmd/quillc/generate_cmd.cpp gives
// cmd/generate/templates/gdnative_wrapper.go.tmpl under the same root. Fails
// with "could not get current file execution path" when no absolute source
// path was recorded.
base::Result<std::string> TemplateLocation(std::string_view source_file);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_TEMPLATE_LOCATION_H_
