/*
 * Builds the registry data, parses the template file and executes it into a string, passing on the
 * first error met.
 */
#include "codegen/render.h"

#include "codegen/registry_data.h"
#include "gotemplate/template.h"

namespace quillon::codegen {

base::Result<std::string> RenderRegistration(const std::string& template_path, const std::string& package,
                                             const model::ClassTable& classes) {
  const RegistryData data(package, classes);
  auto code_template = gotemplate::Template::ParseFile(template_path);
  if (!code_template.ok()) return code_template.error();
  std::string code;
  // The template reads `data` through its address, so `data` must live until Execute returns. If
  // execution fails, text already written to `code` is dropped.
  base::Status executed = (*code_template)->Execute(&code, gotemplate::Value::Borrowed(&data));
  if (!executed.ok()) return executed.error();
  return code;
}

}  // namespace quillon::codegen
