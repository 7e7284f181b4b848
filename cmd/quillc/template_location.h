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

// Where an installed tool finds the code template: `relative`, the
// template's install location relative to the tool's own install directory,
// joined to the directory of `executable` (the tool's file) and cleaned, so
// /usr/bin/quillc with "../share/quillon/gdnative_wrapper.go.tmpl" gives
// /usr/share/quillon/gdnative_wrapper.go.tmpl. Fails like TemplateLocation
// when `executable` is not absolute.
base::Result<std::string> InstalledTemplateLocation(std::string_view executable, std::string_view relative);

// The template location of this build of the tool, fixed when it was built.
// Each build of the tool links one definition: the build tree's quillc reads
// the template of its source tree (template_in_source_tree.cpp, through
// TemplateLocation), the quillc built for installation the installed one
// (template_in_install.cpp, through InstalledTemplateLocation).
base::Result<std::string> BuiltTemplateLocation();

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_TEMPLATE_LOCATION_H_
