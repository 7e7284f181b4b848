/*
 * Prepares a directory outside the game's tree in which Go can build the game package as a shared
 * library. FindGoModule climbs from the package to its go.mod, and ImportPath turns that module
 * and the package directory into an import path. WorkDirectory picks a stable place in the user's
 * cache, and WriteLibraryMain fills it with a small main module and a workspace joining it to the
 * game's module. The module handed to ImportPath must be the one found for the same package
 * directory.
 */
#include "cmd/quillc/library_workspace.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/filepath.h"
#include "scan/annotation_text.h"

namespace quillc {
namespace {

namespace fs = std::filesystem;

// The module path of a go.mod's text: the word after "module", unquoted;
// "" when there is none.
std::string ModulePath(const std::string& go_mod) {
  std::istringstream lines(go_mod);
  std::string line;
  while (std::getline(lines, line)) {
    std::string_view text = quillon::scan::TrimSpace(line);
    // The word must end after its six letters, so a line starting with "modules" is passed over.
    // The size test comes first because it guards the read of text[6].
    if (text.rfind("module", 0) != 0 || text.size() == 6 || (text[6] != ' ' && text[6] != '\t')) continue;
    text = quillon::scan::TrimSpace(text.substr(6));
    // The comment goes before the quotes are looked at: in module "a/b" // game the closing quote
    // is the last character only once the comment is cut.
    if (const size_t comment = text.find("//"); comment != std::string_view::npos) {
      text = quillon::scan::TrimSpace(text.substr(0, comment));
    }
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '`') && text.back() == text.front()) {
      text = text.substr(1, text.size() - 2);
    }
    return std::string(text);
  }
  return "";
}

// FNV-1a, 64 bits, in hexadecimal: a short stable name for a path.
std::string Fingerprint(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    // The cast keeps bytes above 127 from being sign-extended, so a path gets the same name
    // whether or not char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex(16, '0');
  // Fills from the last digit backwards, four bits at a time, so small values keep their leading
  // zeros and the length is always 16.
  for (int i = 15; i >= 0; --i, hash >>= 4) hex[i] = kDigits[hash & 0xf];
  return hex;
}

base::Status WriteIfChanged(const std::string& path, const std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream present;
    present << in.rdbuf();
    if (present.str() == content) return base::Status::Ok();
  }
  return base::WriteFileAtomically(path, content, 0666);
}

}  // namespace

base::Result<GoModule> FindGoModule(const std::string& package_dir) {
  fs::path dir = base::filepath::Clean(package_dir);
  while (true) {
    const fs::path go_mod = dir / "go.mod";
    std::ifstream in(go_mod, std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      std::string path = ModulePath(text.str());
      // The nearest go.mod decides: one without a module line is an error, and the search does not
      // go on above it.
      if (path.empty()) return base::Error(go_mod.string() + " has no module line");
      return GoModule{dir.string(), std::move(path)};
    }
    // An absolute path ends at the root. A relative one ends at its first component, which has no
    // parent: a/b tries a/b, then a.
    if (dir == dir.root_path() || !dir.has_parent_path()) break;
    dir = dir.parent_path();
  }
  return base::Error("no go.mod at or above " + package_dir +
                     ": the game's package must be in a Go module (go mod init, with a require and a replace "
                     "of quillon.local/binding)");
}

std::string ImportPath(const GoModule& module, const std::string& package_dir) {
  const std::string dir = base::filepath::Clean(package_dir);
  if (dir == module.dir) return module.path;
  // Assumes the package lies below module.dir, which is not checked. With module example at /g,
  // /g/game gives example/game. For a module at the root nothing is cut, because the root's slash
  // is the separator the result needs.
  return module.path + dir.substr(module.dir == "/" ? 0 : module.dir.size());
}

base::Result<std::string> WorkDirectory(const std::string& package_dir) {
  std::string cache;
  // A relative value is treated like an unset one, so a relative XDG_CACHE_HOME falls back to
  // HOME.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && base::filepath::IsAbs(xdg)) {
    cache = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && base::filepath::IsAbs(home)) {
    cache = base::filepath::Join({home, ".cache"});
  } else {
    return base::Error("neither $XDG_CACHE_HOME nor $HOME is set: the build needs a cache directory");
  }
  // The base name keeps the directory recognisable; the fingerprint of the whole path keeps
  // /a/game and /b/game apart.
  const std::string name = base::filepath::Base(package_dir) + "-" + Fingerprint(base::filepath::Clean(package_dir));
  return base::filepath::Join({cache, "quillon", "build", name});
}

base::Status WriteLibraryMain(const std::string& work_dir, const std::string& import_path, const GoModule& module) {
  std::error_code ec;
  fs::create_directories(work_dir, ec);
  if (ec) return base::Error("could not create " + work_dir + ": " + ec.message());
  const std::string go_mod = "module quillon.local/gamelibrary\n\ngo 1.23\n";
  // The blank import links the game package in and runs its initialisation, though main uses no
  // name from it.
  const std::string main_go = "// The GDNative library of " + import_path +
                              ": the game package, the binding and\n// libquillon in one shared library.\n"
                              "package main\n\nimport _ \"" + import_path + "\"\n\nfunc main() {}\n";
  // Listing both modules lets main.go import the game's package although the go.mod written here
  // has no require for it.
  const std::string go_work = "go 1.23\n\nuse (\n\t" + module.dir + "\n\t" + work_dir + "\n)\n";
  for (const auto& [name, content] : {std::pair{"go.mod", go_mod}, {"main.go", main_go}, {"go.work", go_work}}) {
    base::Status written = WriteIfChanged(base::filepath::Join({work_dir, name}), content);
    if (!written.ok()) return written;
  }
  return base::Status::Ok();
}

}  // namespace quillc
