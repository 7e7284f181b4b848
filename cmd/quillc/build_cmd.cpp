/*
 * Takes a Go package to a GDNative library for each target and to the resource files through which
 * a Godot project loads it. BuildCmd::Run begins with what can fail early: targets, project
 * directory, package, classes, warnings, file clashes and C compilers. It then runs generate,
 * writes a main package into a work directory, and for each target has go build a library there
 * and places it at its output path. The project's resource files are written last, once every
 * library is in place. Helpers return a Status or Result, and Run stops at the first error that
 * matters to the chosen options.
 */
#include "cmd/quillc/build_cmd.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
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

// Only a count of one drops the "s": 1 gives "1 warning", while 0 and 2 give "0 warnings" and "2
// warnings".
std::string Plural(size_t n, const std::string& word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// The library's path for `target`: `out` with its extension replaced.
std::string LibraryPath(const std::string& out, const BuildTarget& target) {
  std::string stem = out;
  for (const char* extension : {".so", ".dll"}) {
    const std::string ext = extension;
    // With `out` as bin/libgame.so, the Windows target gets bin/libgame.dll. At most one extension
    // comes off, and a path ending in neither just has the target's appended. The strict
    // comparison keeps a path that is nothing but ".so" from being cut to an empty stem.
    if (stem.size() > ext.size() && stem.compare(stem.size() - ext.size(), ext.size(), ext) == 0) {
      stem.resize(stem.size() - ext.size());
      break;
    }
  }
  return stem + target.extension;
}

// An empty project is accepted only together with an output path, since that path otherwise
// derives from the project directory.
base::Status CheckProject(const std::string& project, const std::string& out) {
  if (project.empty()) {
    if (!out.empty()) return base::Status::Ok();
    return base::Error("no Godot project given: pass --project DIR, the directory that holds project.godot "
                       "(or --out LIBRARY to build only the library)");
  }
  std::error_code ec;
  // With `ec` passed, a path that cannot be examined counts as no directory and ends in the
  // message below, where the other overload would throw. The check for project.godot works the
  // same way.
  if (!fs::is_directory(project, ec)) {
    return base::Error(project + " is no directory: --project must name a Godot project's directory, the "
                       "one that holds project.godot");
  }
  if (!fs::is_regular_file(base::filepath::Join({project, "project.godot"}), ec)) {
    return base::Error(project + " holds no project.godot: --project must name a Godot project's directory "
                       "(create the project in the engine's project manager first)");
  }
  return base::Status::Ok();
}

base::Status CheckCrossCompiler(const BuildTarget& target) {
  // A target without a compiler of its own leaves the choice to Go, so there is nothing to probe.
  if (target.c_compiler.empty()) return base::Status::Ok();
  // Running the compiler, instead of looking for its file, also catches one that is present but
  // fails to start.
  base::Status ran = base::RunProgram(target.c_compiler, {"--version"}, std::chrono::seconds(30));
  if (ran.ok()) return ran;
  return base::Error("the C compiler for " + target.Name() + ", " + target.c_compiler + ", is missing (" +
                     ran.error().message() + "): install Debian's " + target.c_compiler_package +
                     " (apt-get install " + target.c_compiler_package + ")");
}

// A class's NativeScript file: its engine name and the file's name.
struct ClassFile {
  std::string engine_name;
  std::string file_name;
};

// The .gdns file of each class of `classes`, in the table's order. Fails
// when an engine name holds a character that has no place in a file name
// or a resource's text, or when two engine names give one file name
// (HTTPServer and HttpServer): each class needs a file of its own.
base::Result<std::vector<ClassFile>> ClassFiles(const quillon::scan::ClassTable& classes) {
  std::vector<ClassFile> files;
  for (const auto& [name, registrable] : classes) {
    const std::string engine_name = EngineName(name, *registrable);
    // Bytes from 0x80 up pass, so letters encoded in UTF-8 are accepted byte by byte. The cast
    // matters: isalnum is undefined for a negative char. An empty name would pass this test as
    // well, because all_of holds for an empty range.
    const bool usable = std::all_of(engine_name.begin(), engine_name.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (!usable) {
      return base::Error("class " + name + " is registered as \"" + engine_name +
                         "\", which cannot name its .gdns file: an engine name is made of letters, digits and "
                         "underscores (godot::register as Name)");
    }
    const std::string file_name = GdnsFileName(engine_name);
    // Compares the file names, not the engine names, because different engine names can map to one
    // file. Keeping both in ClassFile lets the message name the two classes that clash.
    for (const ClassFile& other : files) {
      if (other.file_name != file_name) continue;
      return base::Error("classes " + other.engine_name + " and " + engine_name + " would both be written to " +
                         file_name + ": give one of them another engine name (godot::register as Name)");
    }
    files.push_back({engine_name, file_name});
  }
  return files;
}

}  // namespace

// Each step relies on the ones before it: the class table supplies the file names, those are
// checked against the project before go runs, and generate must succeed before the package is
// compiled.
CommandResult BuildCmd::Run(const Context& ctx, Console& console) {
  base::Result<std::vector<BuildTarget>> targets = ParseTargets(options_.targets);
  if (!targets.ok()) return CommandResult::Fail(targets.error());
  if (base::Status project = CheckProject(options_.project, options_.out); !project.ok()) {
    return CommandResult::Fail(project.error());
  }

  // Declared before `parsed` so that they outlive it; `fset` is also needed later to turn warning
  // positions into text.
  gosyntax::FileSet fset;
  base::Arena arena;
  base::Result<ParsedDirectory> parsed = ParseDirectory(fset, arena, ctx.Path);
  if (!parsed.ok()) return CommandResult::Fail(parsed.error());
  if (parsed->packages.empty()) {
    return CommandResult::Fail(base::Error("no Go package in " + ctx.Path +
                                           ": run the build in the game's package directory, or pass --path"));
  }
  // The map's first package is the one built. Its name goes into the library's file name, the
  // .gdnlib and the .gdns files.
  const std::string package = parsed->packages.begin()->first;

  base::Result<GoToolchain> go = FindGoToolchain();
  if (!go.ok()) return CommandResult::Fail(go.error());
  // Generated code is formatted with the gofmt of the toolchain found here, the same one that
  // later compiles it.
  GenerateCmd generate = GenerateCmd(GenerateOptions{.formatter = go->gofmt});

  DiscardOutput quiet;
  quillon::scan::FatalOr<quillon::scan::ClassTable> classes = parsed->indexes.at(package)->Scan(quiet);
  // A package the scans refuse: generate says why, as it does on its own.
  if (!classes.ok()) return generate.Run(ctx, console);
  // A scan can succeed and still find nothing; a library without classes would give the engine
  // nothing to load, so the build ends here.
  if (classes->empty()) {
    return CommandResult::Fail(base::Error(
        "no registrable class in package " + package + " at " + ctx.Path +
        ": mark a struct type for the engine with a `// godot::register` line in its doc comment"));
  }

  base::Result<std::vector<ClassFile>> class_files = ClassFiles(*classes);
  // Engine names only have to work as file names when a project is written. A build of the library
  // alone goes on despite this error and does not read `class_files` again.
  if (!options_.project.empty() && !class_files.ok()) return CommandResult::Fail(class_files.error());

  std::vector<const gosyntax::File*> files;
  for (const auto& [path, file] : parsed->packages.at(package).Files) files.push_back(file);
  // The warnings are printed before --Werror is considered, so a build that fails because of them
  // still shows each one with its position.
  const std::vector<quillon::scan::Warning> warnings = quillon::scan::PackageWarnings(files, *classes);
  for (const quillon::scan::Warning& warning : warnings) {
    console.err << fset.PositionOf(warning.pos).String() << ": " << warning.message << "\n";
  }
  console.err.flush();
  if (options_.werror && !warnings.empty()) {
    return CommandResult::Fail(base::Error(Plural(warnings.size(), "warning") +
                                           " treated as errors (--Werror): mend them, or build without --Werror"));
  }

  // The project's files name the libraries by path alone: they are known,
  // and a file in the way found, before anything is built.
  const std::string out = !options_.out.empty()
                              ? options_.out
                              : base::filepath::Join({options_.project, "bin", "lib" + package + ".so"});
  // One entry per engine platform, not per target. For package game and the target linux/amd64,
  // X11.64 and Server.64 both name libgame.so; adding windows/amd64 brings a third entry,
  // Windows.64, with libgame.dll.
  std::vector<std::pair<std::string, std::string>> entries;
  for (const BuildTarget& target : *targets) {
    for (const std::string& platform : target.engine_platforms) {
      entries.emplace_back(platform, ResourcePath(options_.project, LibraryPath(out, target)));
    }
  }
  std::vector<ProjectFile> project_files;
  if (!options_.project.empty()) {
    const std::string gdnlib_name = package + ".gdnlib";
    const std::string gdnlib =
        ResourcePath(options_.project, base::filepath::Join({options_.project, gdnlib_name}));
    project_files.push_back({gdnlib_name, GdnlibText(package, entries)});
    // Dereferencing is valid here: with a project given, a failed `class_files` has already ended
    // the run.
    for (const ClassFile& file : *class_files) {
      project_files.push_back({file.file_name, GdnsText(package, file.engine_name, gdnlib)});
    }
    if (base::Status free = CheckProjectFiles(options_.project, package, project_files); !free.ok()) {
      return CommandResult::Fail(free.error());
    }
  }

  // Filled in the order of `targets`, so that one index serves both in the build loop. The loop
  // covers all targets before anything is compiled: a missing Windows compiler is reported before
  // time goes into the Linux library.
  std::vector<std::string> pkgconfig_dirs;
  for (const BuildTarget& target : *targets) {
    if (base::Status compiler = CheckCrossCompiler(target); !compiler.ok()) {
      return CommandResult::Fail(compiler.error());
    }
    base::Result<std::string> dir = PkgConfigDirFor(target);
    if (!dir.ok()) return CommandResult::Fail(dir.error());
    pkgconfig_dirs.push_back(*dir);
  }

  // Runs before go build, which compiles the package together with the code generated for it. A
  // failing result is returned unchanged, so that its exit status and error, if it has one, reach
  // RunApp as generate set them.
  const CommandResult generated = generate.Run(ctx, console);
  if (generated.exit_status() != 0) return generated;

  base::Result<GoModule> module = FindGoModule(ctx.Path);
  if (!module.ok()) return CommandResult::Fail(module.error());
  base::Result<std::string> work_dir = WorkDirectory(ctx.Path);
  if (!work_dir.ok()) return CommandResult::Fail(work_dir.error());
  // The main package imports the game's package by its import path, which is worked out from the
  // module that contains the directory.
  if (base::Status written = WriteLibraryMain(*work_dir, ImportPath(*module, ctx.Path), *module); !written.ok()) {
    return CommandResult::Fail(written.error());
  }

  for (size_t i = 0; i < targets->size(); ++i) {
    const BuildTarget& target = (*targets)[i];
    // In a directory of this process's, so that two builds of one package
    // at once do not write one file (the file keeps the library's name,
    // which a DLL records inside); removed, with go's C header, once placed.
    const std::string built_dir =
        base::filepath::Join({*work_dir, target.goos + "-" + target.goarch, std::to_string(getpid())});
    const std::string built = base::filepath::Join({built_dir, "lib" + package + target.extension});
    console.out << "go build -buildmode=c-shared (" << target.Name() << ", " << go->version << ")\n";
    // Flushed so that the line shows while go build runs, and ahead of whatever is written to
    // standard error.
    console.out.flush();
    if (base::Status status = GoBuild(*go, target, *work_dir, pkgconfig_dirs[i], built, {}); !status.ok()) {
      return CommandResult::Fail(status.error());
    }
    const std::string library = LibraryPath(out, target);
    // The boolean inside the result is no success flag: it tells whether the library was newly
    // placed or was already the same, and picks "built" or "unchanged" below.
    base::Result<bool> placed = PlaceFile(built, library, 0777);
    std::error_code ec;
    // Cleaned up before `placed` is examined, so a failed placement leaves no build directory
    // behind. Errors go into `ec` and are ignored, as a leftover directory does not spoil the
    // library.
    fs::remove_all(built_dir, ec);
    // The target's directory too, unless another build is using it.
    fs::remove(fs::path(built_dir).parent_path(), ec);
    if (!placed.ok()) return CommandResult::Fail(placed.error());
    console.out << (*placed ? "built " : "unchanged ") << library << "\n";
  }

  for (const auto& [name, registrable] : *classes) WriteRegistrationLine(console.out, name, *registrable);
  // Without a project there are no resource files to update, and the run ends after the
  // registration lines.
  if (options_.project.empty()) return CommandResult::Ok();

  // Uses the same list that CheckProjectFiles accepted earlier, so what is written is what was
  // checked.
  base::Result<ProjectUpdate> update = UpdateProjectFiles(options_.project, package, project_files);
  if (!update.ok()) return CommandResult::Fail(update.error());

  for (const std::string& name : update->written) console.out << "wrote " << name << "\n";
  for (const std::string& name : update->removed) console.out << "removed " << name << "\n";
  return CommandResult::Ok();
}

}  // namespace quillc
