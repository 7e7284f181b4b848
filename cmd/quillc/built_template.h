#ifndef QUILLON_CMD_QUILLC_BUILT_TEMPLATE_H_
#define QUILLON_CMD_QUILLC_BUILT_TEMPLATE_H_

#include <string>

#include "base/error.h"

namespace quillc {

// The code template location of this build of the tool, fixed when it was
// built. Each build of the tool links one definition: the build tree's
// quillc reads the template of its source tree (template_in_source_tree.cpp,
// through codegen's TemplateLocation), the quillc built for installation
// the installed one (template_in_install.cpp, through
// InstalledTemplateLocation).
base::Result<std::string> BuiltTemplateLocation();

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_BUILT_TEMPLATE_H_
