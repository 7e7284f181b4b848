#include "cmd/quillc/generate_cmd.h"

#include "base/arena.h"
#include "base/atomic_file.h"
#include "base/filepath.h"
#include "base/run_program.h"
#include "cmd/quillc/built_template.h"
#include "cmd/quillc/console_output.h"
#include "cmd/quillc/parsed_directory.h"
#include "codegen/render.h"
#include "codegen/template_location.h"

namespace quillc {

generateCmd::generateCmd() : template_path_(BuiltTemplateLocation()) {}

generateCmd::generateCmd(std::string_view source_file)
    : template_path_(gdnative::codegen::TemplateLocation(source_file)) {}

CommandResult generateCmd::Run(const context& ctx, Console& console) {
  gosyntax::FileSet fset;
  base::Arena arena;
  base::Result<ParsedDirectory> parsed = ParseDirectory(fset, arena, ctx.Path);
  if (!parsed.ok()) return CommandResult::Fail(parsed.error());

  if (!template_path_.ok()) {
    return CommandResult::Fail(base::Error::Wrap("could not get GDNative template: ", template_path_.error()));
  }

  // One package per run: the first by name.
  if (parsed->packages.empty()) return CommandResult::Ok();
  const std::string& package = parsed->packages.begin()->first;

  ConsoleOutput output(console);
  gdnative::ast::FatalOr<gdnative::ast::ClassTable> classes = parsed->indexes.at(package)->Scan(output);
  if (!classes.ok()) return output.Stop(classes.error());
  if (classes->empty()) {
    console.out << "not found any registrable sources on " << ctx.Path;
    return CommandResult::Ok();
  }

  // The whole text is made before anything is written, and the file is
  // replaced in one step: a failed run leaves an earlier file as it was.
  base::Result<std::string> code = gdnative::codegen::RenderRegistration(*template_path_, package, *classes);
  if (!code.ok()) return CommandResult::Fail(code.error());
  const std::string output_path = base::filepath::Join({ctx.Path, package + "_registrable.gen.go"});
  base::Status written = base::WriteFileAtomically(output_path, *code, 0666);
  if (!written.ok()) {
    return CommandResult::Fail(
        base::Error::Wrap("can not open output file " + output_path + " for writing: ", written.error()));
  }

  console.out << "gofmt -w " << output_path << "\n";
  console.out.flush();
  base::Status formatted = base::RunProgram("gofmt", {"-w", output_path}, kFormatterTimeLimit);
  if (!formatted.ok()) return CommandResult::Fail(formatted.error());
  return CommandResult::Ok();
}

}  // namespace quillc
