/*
 * Produces the Go package for the engine's API. RenderPackage reads the dump, scans the
 * hand-written Go files, builds a GoPackage and executes the templates into a map from file name
 * to text. Generate writes that map to a scratch directory, lets gofmt rewrite it there, brings
 * the result into the package directory and last deletes generated files the map does not name.
 * The order matters: an error in the dump, the templates or gofmt returns before the package
 * directory is touched.
 */
#include "cmd/godotgen/generate.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>
#include <unistd.h>

#include "base/atomic_file.h"
#include "base/run_program.h"
#include "cmd/godotgen/api_dump.h"
#include "cmd/godotgen/go_package.h"
#include "cmd/godotgen/hand_written.h"
#include "gotemplate/template.h"

namespace godotgen {
namespace fs = std::filesystem;
namespace {

base::Result<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return base::Error("open " + path + ": no such file or not readable");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The size check comes first because the subtraction would wrap for a short `s`: `a.go` has 4
// characters, `.gen.go` has 7.
bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Appends template output to a string the caller owns, which must outlive the writer.
class StringWriter final : public gotemplate::Writer {
 public:
  explicit StringWriter(std::string* out) : out_(out) {}
  base::Status Write(std::string_view text) override {
    out_->append(text);
    return base::Status::Ok();
  }

 private:
  std::string* out_;
};

// A directory of its own beside `dir`, removed when it goes out of scope.
class ScratchDir {
 public:
  static base::Result<std::unique_ptr<ScratchDir>> Make(const std::string& dir) {
    // For `out/godot` the pattern is `out/.godotgen-XXXXXX`. mkdtemp overwrites the X's in place,
    // so afterwards `pattern` holds the real path.
    std::string pattern = (fs::path(dir).parent_path() / ".godotgen-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return base::Error("mkdtemp " + pattern + ": cannot create");
    return std::unique_ptr<ScratchDir>(new ScratchDir(pattern));
  }
  ~ScratchDir() {
    std::error_code ec;
    // With an error_code a failed cleanup cannot throw out of the destructor.
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  explicit ScratchDir(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace

base::Result<std::map<std::string, std::string>> RenderPackage(const GenerateOptions& options) {
  base::Result<std::string> json = ReadFile(options.api_path);
  if (!json.ok()) return json.error();
  base::Result<std::vector<ApiClass>> api = ParseApiDump(*json);
  if (!api.ok()) return base::Error::Wrap(options.api_path + ": ", api.error());
  // Scanned before the build, because hand-written names are closed to generated code and Object's
  // hand-written methods are not generated again.
  base::Result<HandWritten> hand_written = ScanHandWrittenDir(options.package_dir, "Object");
  if (!hand_written.ok()) return hand_written.error();
  base::Result<std::unique_ptr<GoPackage>> package =
      BuildPackage(*api, "the engine's API description", *hand_written);
  if (!package.ok()) return base::Error::Wrap(options.api_path + ": ", package.error());
  auto code_template = gotemplate::Template::ParseFile(options.template_path);
  if (!code_template.ok()) return code_template.error();

  std::map<std::string, std::string> files;
  auto render = [&](const std::string& file, std::string_view name, const gotemplate::Object* data) -> base::Status {
    std::string& text = files[file];
    // The lookup makes an empty entry on first use, so text found here means another part has
    // already written this file.
    if (!text.empty()) return base::Error("two parts of the package write " + file);
    StringWriter out(&text);
    return (*code_template)->ExecuteTemplate(out, name, gotemplate::Value::Borrowed(data));
  };
  std::map<std::string, GoClassFile> class_files;
  // Several classes can share a file: Node and Node2D both go to classes_n.gen.go, in the order
  // Classes() gives.
  for (const GoClass* c : (*package)->Classes()) class_files[c->FileName()].classes_.push_back(c);
  for (const auto& [file, group] : class_files) {
    base::Status s = render(file, "classes", &group);
    if (!s.ok()) return s.error();
  }
  for (auto [file, name] : {std::pair{"calls.gen.go", "calls"}, std::pair{"globals.gen.go", "globals"}}) {
    base::Status s = render(file, name, package->get());
    if (!s.ok()) return s.error();
  }
  return files;
}

base::Status Generate(const GenerateOptions& options) {
  base::Result<std::map<std::string, std::string>> files = RenderPackage(options);
  if (!files.ok()) return files.error();

  // Formatted in a scratch directory first, so that a gofmt failure leaves
  // the package as it was.
  base::Result<std::unique_ptr<ScratchDir>> scratch = ScratchDir::Make(options.package_dir);
  if (!scratch.ok()) return scratch.error();
  for (const auto& [name, text] : *files) {
    base::Status s = base::WriteFileAtomically((fs::path((*scratch)->path()) / name).string(), text, 0666);
    if (!s.ok()) return s;
  }
  // Given a directory, gofmt -w rewrites the .go files under it in place.
  base::Status formatted = base::RunProgram("gofmt", {"-w", (*scratch)->path()});
  if (!formatted.ok()) return base::Error::Wrap("gofmt of the generated files: ", formatted.error());

  std::error_code ec;
  for (const auto& [name, text] : *files) {
    // Read back from the scratch directory, as `text` is still the unformatted version.
    base::Result<std::string> done = ReadFile((fs::path((*scratch)->path()) / name).string());
    if (!done.ok()) return done.error();
    base::Status s = base::WriteFileAtomically((fs::path(options.package_dir) / name).string(), *done, 0666);
    if (!s.ok()) return s;
  }
  // Generated files of classes the engine no longer has go.
  std::vector<fs::path> stale;
  // Paths are collected first and removed later, since deleting entries during the walk could
  // upset the iterator. A failed step sets `ec` and is reported before anything is removed.
  for (fs::directory_iterator it(options.package_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (EndsWith(name, ".gen.go") && files->find(name) == files->end()) stale.push_back(it->path());
  }
  if (ec) return base::Error("read " + options.package_dir + ": " + ec.message());
  for (const fs::path& path : stale) {
    // remove returns false with `ec` clear when the file is already gone, which is no error.
    if (!fs::remove(path, ec) && ec) return base::Error("remove " + path.string() + ": " + ec.message());
  }
  return base::Status::Ok();
}

}  // namespace godotgen
