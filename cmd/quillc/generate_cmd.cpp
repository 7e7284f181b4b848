#include "cmd/quillc/generate_cmd.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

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
namespace {

namespace fs = std::filesystem;

// gofmt -w saves the file it rewrites as a backup beside it, named after the
// file, a dot and digits, and removes the backup when the rewrite is done.
bool IsFormatterBackup(const std::string& name, const std::string& file) {
  if (name.size() <= file.size() + 1 || name.compare(0, file.size(), file) != 0 || name[file.size()] != '.') {
    return false;
  }
  return std::all_of(name.begin() + file.size() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::set<std::string> FormatterBackups(const std::string& dir, const std::string& file) {
  std::set<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (IsFormatterBackup(name, file)) found.insert(std::move(name));
  }
  return found;
}

// After a failed gofmt (one killed while rewriting included) the file is put
// back as the template wrote it and gofmt's own backup is removed, so that
// the run leaves a complete file and nothing else.
void RestoreAfterFormatter(const std::string& dir, const std::string& file, const std::string& code,
                           const std::set<std::string>& backups_before) {
  const std::string path = base::filepath::Join({dir, file});
  (void)base::WriteFileAtomically(path, code, 0666);
  for (const std::string& name : FormatterBackups(dir, file)) {
    if (backups_before.count(name) == 0) {
      std::error_code ec;
      fs::remove(base::filepath::Join({dir, name}), ec);
    }
  }
}

}  // namespace

GenerateCmd::GenerateCmd(GenerateOptions options) : template_path_(BuiltTemplateLocation()), options_(options) {}

GenerateCmd::GenerateCmd(std::string_view source_file, GenerateOptions options)
    : template_path_(quillon::codegen::TemplateLocation(source_file)), options_(options) {}

CommandResult GenerateCmd::Run(const Context& ctx, Console& console) {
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
  quillon::scan::FatalOr<quillon::scan::ClassTable> classes = parsed->indexes.at(package)->Scan(output);
  if (!classes.ok()) return output.Stop(classes.error());
  if (classes->empty()) {
    console.out << "not found any registrable sources on " << ctx.Path;
    return CommandResult::Ok();
  }

  // The whole text is made before anything is written, and the file is
  // replaced in one step: a failed run leaves an earlier file as it was.
  base::Result<std::string> code = quillon::codegen::RenderRegistration(*template_path_, package, *classes);
  if (!code.ok()) return CommandResult::Fail(code.error());
  const std::string output_name = package + "_registrable.gen.go";
  const std::string output_path = base::filepath::Join({ctx.Path, output_name});
  base::Status written = base::WriteFileAtomically(output_path, *code, 0666);
  if (!written.ok()) {
    return CommandResult::Fail(
        base::Error::Wrap("can not open output file " + output_path + " for writing: ", written.error()));
  }

  console.out << "gofmt -w " << output_path << "\n";
  console.out.flush();
  const std::set<std::string> backups = FormatterBackups(ctx.Path, output_name);
  base::Status formatted = base::RunProgram(options_.formatter, {"-w", output_path}, options_.formatter_time_limit);
  if (!formatted.ok()) {
    RestoreAfterFormatter(ctx.Path, output_name, *code, backups);
    return CommandResult::Fail(formatted.error());
  }
  return CommandResult::Ok();
}

}  // namespace quillc
