// The build tree's quillc: the template of the source tree it was built
// from, found from codegen's recorded source path.
#include "cmd/quillc/built_template.h"
#include "codegen/template_location.h"

namespace quillc {

base::Result<std::string> BuiltTemplateLocation() {
  return quillon::codegen::TemplateLocation(quillon::codegen::RecordedSourceFile());
}

}  // namespace quillc
