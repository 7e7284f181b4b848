// The build tree's quillc: the template of the source tree it was built
// from, found from this file's path as the compiler saw it (the build passes
// absolute source paths). This file sits in cmd/quillc beside the commands.
#include "cmd/quillc/template_location.h"

namespace quillc {

base::Result<std::string> BuiltTemplateLocation() { return TemplateLocation(__FILE__); }

}  // namespace quillc
