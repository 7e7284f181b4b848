#include "cmd/quillc/build_cmd.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/arena.h"
#include "base/filepath.h"
#include "base/run_program.h"
#include "cmd/quillc/build_target.h"
#include "cmd/quillc/built_pkgconfig.h"
#include "cmd/quillc/generate_cmd.h"
#include "cmd/quillc/go_toolchain.h"
#include "cmd/quillc/go_library_build.h"
#include "cmd/quillc/godot_project_files.h"
#include "cmd/quillc/library_workspace.h"
#include "cmd/quillc/parsed_directory.h"
#include "cmd/quillc/registration_summary.h"
#include "scan/warnings.h"

namespace quillc {
namespace {

namespace fs = std::filesystem;

// The scan's messages are generate's to print; the build's own scan, which
// only needs the class table, keeps quiet.
class DiscardOutput final : public quillon::scan::Output {
 public:
  void Write(quillon::scan::Stream, std::string_view) override {}
};

std::string Plural(size_t n, const std::string& word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// The library's path for `target`: `out` with its extension replaced.
std::string LibraryPath(const std::string& out, const BuildTarget& target) {
  std::string stem = out;
  for (const char* extension : {".so", ".dll"}) {
    const std::string ext = extension;
    if (stem.size() > ext.size() && stem.compare(stem.size() - ext.size(), ext.size(), ext) == 0) {
      stem.resize(stem.size() - ext.size());
      break;
    }
  }
  return stem + target.extension;
}

base::Status CheckProject(const std::string& project, const std::string& out) {
  if (project.empty()) {
    if (!out.empty()) return base::Status::Ok();
    return base::Error("no Godot project given: pass --project DIR, the directory that holds project.godot "
                       "(or --out LIBRARY to build only the library)");
  }
  std::error_code ec;
  if (!fs::is_regular_file(base::filepath::Join({project, "project.godot"}), ec)) {
    return base::Error(project + " holds no project.godot: --project must name a Godot project's directory "
                       "(create the project in the engine's project manager first)");
  }
  return base::Status::Ok();
}

base::Status CheckCrossCompiler(const BuildTarget& target) {
  if (target.c_compiler.empty()) return base::Status::Ok();
  base::Status ran = base::RunProgram(target.c_compiler, {"--version"}, std::chrono::seconds(30));
  if (ran.ok()) return ran;
  return base::Error("the C compiler for " + target.Name() + ", " + target.c_compiler + ", is missing (" +
                     ran.error().message() + "): install Debian's " + target.c_compiler_package +
                     " (apt-get install " + target.c_compiler_package + ")");
}

}  // namespace

CommandResult BuildCmd::Run(const Context& ctx, Console& console) {
  base::Result<std::vector<BuildTarget>> targets = ParseTargets(options_.targets);
  if (!targets.ok()) return CommandResult::Fail(targets.error());
  if (base::Status project = CheckProject(options_.project, options_.out); !project.ok()) {
    return CommandResult::Fail(project.error());
  }

  gosyntax::FileSet fset;
  base::Arena arena;
  base::Result<ParsedDirectory> parsed = ParseDirectory(fset, arena, ctx.Path);
  if (!parsed.ok()) return CommandResult::Fail(parsed.error());
  if (parsed->packages.empty()) {
    return CommandResult::Fail(base::Error("no Go package in " + ctx.Path +
                                           ": run the build in the game's package directory, or pass --path"));
  }
  const std::string package = parsed->packages.begin()->first;

  base::Result<GoToolchain> go = FindGoToolchain();
  if (!go.ok()) return CommandResult::Fail(go.error());
  GenerateCmd generate = GenerateCmd(GenerateOptions{.formatter = go->gofmt});

  DiscardOutput quiet;
  quillon::scan::FatalOr<quillon::scan::ClassTable> classes = parsed->indexes.at(package)->Scan(quiet);
  // A package the scans refuse: generate says why, as it does on its own.
  if (!classes.ok()) return generate.Run(ctx, console);
  if (classes->empty()) {
    return CommandResult::Fail(base::Error(
        "no registrable class in package " + package + " at " + ctx.Path +
        ": mark a struct type for the engine with a `// godot::register` line in its doc comment"));
  }

  std::vector<const gosyntax::File*> files;
  for (const auto& [path, file] : parsed->packages.at(package).Files) files.push_back(file);
  const std::vector<quillon::scan::Warning> warnings = quillon::scan::PackageWarnings(files, *classes);
  for (const quillon::scan::Warning& warning : warnings) {
    console.err << fset.PositionOf(warning.pos).String() << ": " << warning.message << "\n";
  }
  console.err.flush();
  if (options_.werror && !warnings.empty()) {
    return CommandResult::Fail(base::Error(Plural(warnings.size(), "warning") +
                                           " treated as errors (--Werror): mend them, or build without --Werror"));
  }

  std::vector<std::string> pkgconfig_dirs;
  for (const BuildTarget& target : *targets) {
    if (base::Status compiler = CheckCrossCompiler(target); !compiler.ok()) {
      return CommandResult::Fail(compiler.error());
    }
    base::Result<std::string> dir = PkgConfigDirFor(target);
    if (!dir.ok()) return CommandResult::Fail(dir.error());
    pkgconfig_dirs.push_back(*dir);
  }

  const CommandResult generated = generate.Run(ctx, console);
  if (generated.exit_status() != 0) return generated;

  base::Result<GoModule> module = FindGoModule(ctx.Path);
  if (!module.ok()) return CommandResult::Fail(module.error());
  base::Result<std::string> work_dir = WorkDirectory(ctx.Path);
  if (!work_dir.ok()) return CommandResult::Fail(work_dir.error());
  if (base::Status written = WriteLibraryMain(*work_dir, ImportPath(*module, ctx.Path), *module); !written.ok()) {
    return CommandResult::Fail(written.error());
  }

  const std::string out = !options_.out.empty()
                              ? options_.out
                              : base::filepath::Join({options_.project, "bin", "lib" + package + ".so"});
  std::vector<std::pair<std::string, std::string>> entries;
  for (size_t i = 0; i < targets->size(); ++i) {
    const BuildTarget& target = (*targets)[i];
    // In a directory of this process's, so that two builds of one package
    // at once do not write one file (the file keeps the library's name,
    // which a DLL records inside); removed, with go's C header, once placed.
    const std::string built_dir =
        base::filepath::Join({*work_dir, target.goos + "-" + target.goarch, std::to_string(getpid())});
    const std::string built = base::filepath::Join({built_dir, "lib" + package + target.extension});
    console.out << "go build -buildmode=c-shared (" << target.Name() << ", " << go->version << ")\n";
    console.out.flush();
    if (base::Status status = GoBuild(*go, target, *work_dir, pkgconfig_dirs[i], built, {}); !status.ok()) {
      return CommandResult::Fail(status.error());
    }
    const std::string library = LibraryPath(out, target);
    base::Result<bool> placed = PlaceFile(built, library, 0777);
    std::error_code ec;
    fs::remove_all(built_dir, ec);
    if (!placed.ok()) return CommandResult::Fail(placed.error());
    console.out << (*placed ? "built " : "unchanged ") << library << "\n";
    for (const std::string& platform : target.engine_platforms) {
      entries.emplace_back(platform, ResourcePath(options_.project, library));
    }
  }

  for (const auto& [name, registrable] : *classes) WriteRegistrationLine(console.out, name, *registrable);
  if (options_.project.empty()) return CommandResult::Ok();

  const std::string gdnlib_name = package + ".gdnlib";
  const std::string gdnlib = ResourcePath(options_.project, base::filepath::Join({options_.project, gdnlib_name}));
  std::vector<ProjectFile> project_files = {{gdnlib_name, GdnlibText(package, entries)}};
  for (const auto& [name, registrable] : *classes) {
    const std::string engine_name = EngineName(name, *registrable);
    project_files.push_back({GdnsFileName(engine_name), GdnsText(package, engine_name, gdnlib)});
  }
  base::Result<ProjectUpdate> update = UpdateProjectFiles(options_.project, project_files);
  if (!update.ok()) return CommandResult::Fail(update.error());

  for (const std::string& name : update->written) console.out << "wrote " << name << "\n";
  for (const std::string& name : update->removed) console.out << "removed " << name << "\n";
  return CommandResult::Ok();
}

}  // namespace quillc
