#ifndef QUILLON_CODEGEN_RENDER_H_
#define QUILLON_CODEGEN_RENDER_H_

#include <string>

#include "base/error.h"
#include "model/class_table.h"

namespace quillon::codegen {

// Runs the code template read from `template_path` on the registry data of
// `package` and its classes: the whole generated text, or the template's
// read, parse or execution error as the template engine words it.
base::Result<std::string> RenderRegistration(const std::string& template_path, const std::string& package,
                                             const model::ClassTable& classes);

}  // namespace quillon::codegen

#endif  // QUILLON_CODEGEN_RENDER_H_
