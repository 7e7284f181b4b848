#ifndef QUILLON_CMD_QUILLC_GODOT_PROJECT_FILES_H_
#define QUILLON_CMD_QUILLC_GODOT_PROJECT_FILES_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

namespace quillc {

// The first line of every file the build command writes into a Godot
// project: an engine comment, which the engine's resource and
// configuration readers skip. It is how the command knows its own files: it
// replaces or removes only files that begin with it.
inline constexpr std::string_view kWrittenMarker = "; Written by quillc build";

// The file name of a class's NativeScript resource: the engine name in
// snake case and ".gdns" (ArenaTurret gives arena_turret.gdns, HTTPServer
// http_server.gdns).
std::string GdnsFileName(std::string_view engine_name);

// How a file of the project refers to `path`: "res://" and the path below
// `project_dir` when it lies inside the project, else the absolute path.
std::string ResourcePath(const std::string& project_dir, const std::string& path);

// The text of a .gdnlib naming, for each engine platform, its library's
// resource path, in the order given. The library cannot be reloaded: a Go
// shared library stays in the process once loaded.
std::string GdnlibText(std::string_view package, const std::vector<std::pair<std::string, std::string>>& entries);

// The text of the NativeScript resource of the class `engine_name`, in the
// library of the .gdnlib at resource path `gdnlib`.
std::string GdnsText(std::string_view package, std::string_view engine_name, std::string_view gdnlib);

// A file to have in the project: its path relative to the project, and
// its content.
struct ProjectFile {
  std::string name;
  std::string content;
};

// What UpdateProjectFiles did, by path relative to the project.
struct ProjectUpdate {
  std::vector<std::string> written;    // new or changed
  std::vector<std::string> unchanged;  // already as wanted: not touched
  std::vector<std::string> removed;    // .gdns files this command wrote for classes that are gone
};

// Brings the project's files in line with `files`: a file already holding
// its content is left untouched (an editor that has it open does not
// reload it); any other is replaced in one step. Then each .gdns at the
// project's top level that begins with kWrittenMarker and is not among
// `files` is removed. Fails before writing anything when one of `files`
// exists and does not begin with kWrittenMarker: a file the command did not
// write is never replaced.
base::Result<ProjectUpdate> UpdateProjectFiles(const std::string& project_dir, const std::vector<ProjectFile>& files);

// Puts the file `built` at `destination` (creating its directory), in one
// step, unless `destination` already holds the same bytes. Returns whether
// it wrote.
base::Result<bool> PlaceFile(const std::string& built, const std::string& destination, unsigned mode);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_GODOT_PROJECT_FILES_H_
