/*
 * Builds the names and text of the Godot files that describe a library and its classes, and brings
 * a project directory in line with a wanted set of them. The text builders put the marker line
 * first, and UpdateProjectFiles later relies on that line to tell its own files from the user's.
 * The update runs in three stages, whose order matters: compare every wanted file, write those
 * that differ, then remove marked leftovers. PlaceFile copies one built file by the same rule of
 * not touching what is already right, but does not look for a marker.
 */
#include "cmd/quillc/godot_project_files.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/filepath.h"

namespace quillc {
namespace {

namespace fs = std::filesystem;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// The whole file, or nothing when it cannot be read (absent included).
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file inserts no characters, which sets a failure flag on text, not on in. It
  // therefore still reads as an empty string and not as a failure.
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// The search is limited to position 0, so a marker further down does not make a file the command's
// own.
bool BeginsWithMarker(const std::string& text) { return text.rfind(kWrittenMarker, 0) == 0; }

std::string MarkerLine(std::string_view package) {
  return std::string(kWrittenMarker) + " from Go package " + std::string(package) +
         "; it replaces or removes this file on each build.\n";
}

}  // namespace

std::string GdnsFileName(std::string_view engine_name) {
  std::string name;
  for (size_t i = 0; i < engine_name.size(); ++i) {
    const char c = engine_name[i];
    if (IsUpper(c)) {
      // A word starts at an upper-case letter after a lower-case one, or
      // at the last upper-case letter of a run followed by a lower-case
      // one; after a digit the word goes on (Player2D gives player2d).
      const bool after_lower = i > 0 && IsLower(engine_name[i - 1]);
      // In HTTPServer the S follows an upper-case P and precedes a lower-case e, so it starts a
      // word: http_server. In AB nothing follows the B, so the run stays whole: ab.
      const bool ends_run = i > 0 && IsUpper(engine_name[i - 1]) && i + 1 < engine_name.size() &&
                            IsLower(engine_name[i + 1]);
      if (!name.empty() && name.back() != '_' && (after_lower || ends_run)) name += '_';
      name += static_cast<char>(c - 'A' + 'a');
    } else {
      name += c;
    }
  }
  return name + ".gdns";
}

std::string ResourcePath(const std::string& project_dir, const std::string& path) {
  const std::string project = base::filepath::Clean(project_dir);
  const std::string file = base::filepath::Clean(path);
  // The character after the prefix must be a slash, or /p/project2/x would count as inside
  // /p/project. A project at the root already ends in its slash, so there is none to look for.
  if (file.size() > project.size() && file.compare(0, project.size(), project) == 0 &&
      (project == "/" || file[project.size()] == '/')) {
    return "res://" + file.substr(project == "/" ? 1 : project.size() + 1);
  }
  return file;
}

std::string GdnlibText(std::string_view package, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string text = MarkerLine(package);
  text += "[general]\n\nsingleton=false\nload_once=true\nsymbol_prefix=\"godot_\"\nreloadable=false\n\n[entry]\n\n";
  for (const auto& [platform, library] : entries) text += platform + "=\"" + library + "\"\n";
  text += "\n[dependencies]\n\n";
  // Each platform named under [entry] gets an empty dependency list here, in the same order.
  for (const auto& [platform, library] : entries) text += platform + "=[  ]\n";
  return text;
}

std::string GdnsText(std::string_view package, std::string_view engine_name, std::string_view gdnlib) {
  std::string text = MarkerLine(package);
  text += "[gd_resource type=\"NativeScript\" load_steps=2 format=2]\n\n";
  // The id given here is the number that ExtResource( 1 ) refers to below; the two must change
  // together.
  text += "[ext_resource path=\"" + std::string(gdnlib) + "\" type=\"GDNativeLibrary\" id=1]\n\n";
  text += "[resource]\n\n";
  text += "resource_name = \"" + std::string(engine_name) + "\"\n";
  text += "class_name = \"" + std::string(engine_name) + "\"\n";
  text += "library = ExtResource( 1 )\n";
  return text;
}

base::Result<ProjectUpdate> UpdateProjectFiles(const std::string& project_dir,
                                               const std::vector<ProjectFile>& files) {
  ProjectUpdate update;
  // Points into files, so nothing is copied. This first loop only reads, which is what lets a
  // refusal leave the project as it was.
  std::vector<const ProjectFile*> to_write;
  std::set<std::string> wanted;
  for (const ProjectFile& file : files) {
    wanted.insert(file.name);
    const std::string path = base::filepath::Join({project_dir, file.name});
    std::error_code ec;
    // Looks at the link itself, not its target: a dangling link counts as present, and then fails
    // as unreadable instead of being replaced.
    if (!fs::exists(fs::symlink_status(path, ec))) {
      to_write.push_back(&file);
      continue;
    }
    const std::optional<std::string> present = ReadFile(path);
    if (!present) return base::Error("could not read " + path);
    // Equality is tested before the marker, so a file with the wanted bytes is accepted whoever
    // wrote it.
    if (*present == file.content) {
      update.unchanged.push_back(file.name);
    } else if (!BeginsWithMarker(*present)) {
      return base::Error(path + " exists and was not written by quillc build, which leaves it alone: " +
                         "move it away (or rename the class) and build again");
    } else {
      to_write.push_back(&file);
    }
  }
  for (const ProjectFile* file : to_write) {
    const std::string path = base::filepath::Join({project_dir, file->name});
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    base::Status written = base::WriteFileAtomically(path, file->content, 0666);
    if (!written.ok()) return written.error();
    update.written.push_back(file->name);
  }

  std::error_code ec;
  std::vector<std::string> stale;
  // Names are collected first and removed afterwards, so the directory does not change under the
  // iterator. When the directory cannot be listed the loop ends and nothing more is collected.
  for (fs::directory_iterator it(project_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->path().extension() != ".gdns" || wanted.count(name) != 0) continue;
    std::error_code type_ec;
    // is_regular_file follows links, so links need the second test to be left alone.
    if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
    const std::optional<std::string> present = ReadFile(it->path().string());
    if (present && BeginsWithMarker(*present)) stale.push_back(name);
  }
  for (const std::string& name : stale) {
    std::error_code remove_ec;
    // remove also returns false when the file is already gone, without setting an error; only a
    // real error fails the update.
    if (!fs::remove(base::filepath::Join({project_dir, name}), remove_ec) && remove_ec) {
      return base::Error("could not remove " + base::filepath::Join({project_dir, name}) + ": " +
                         remove_ec.message());
    }
    update.removed.push_back(name);
  }
  return update;
}

base::Result<bool> PlaceFile(const std::string& built, const std::string& destination, unsigned mode) {
  const std::optional<std::string> content = ReadFile(built);
  if (!content) return base::Error("could not read " + built);
  const std::optional<std::string> present = ReadFile(destination);
  // An absent or unreadable destination counts as different and is written. When the bytes match,
  // mode is not applied either.
  if (present && *present == *content) return false;
  std::error_code ec;
  fs::create_directories(fs::path(destination).parent_path(), ec);
  if (ec) return base::Error("could not create " + fs::path(destination).parent_path().string() + ": " + ec.message());
  base::Status written = base::WriteFileAtomically(destination, *content, mode);
  if (!written.ok()) return written.error();
  return true;
}

}  // namespace quillc
