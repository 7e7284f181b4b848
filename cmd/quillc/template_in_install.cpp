// The quillc built for installation: the installed template, at
// QUILLON_INSTALLED_TEMPLATE (set by the build: the template's install
// location relative to the tool's install directory) from the tool's own
// file, so the installed tree works wherever it is unpacked.
#include "base/executable_path.h"
#include "cmd/quillc/built_template.h"
#include "codegen/template_location.h"

namespace quillc {

base::Result<std::string> BuiltTemplateLocation() {
  base::Result<std::string> self = base::ExecutablePath();
  if (!self.ok()) return base::Error::Wrap("could not get current file execution path: ", self.error());
  return quillon::codegen::InstalledTemplateLocation(*self, QUILLON_INSTALLED_TEMPLATE);
}

}  // namespace quillc
