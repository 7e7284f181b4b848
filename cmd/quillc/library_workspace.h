#ifndef QUILLON_CMD_QUILLC_LIBRARY_WORKSPACE_H_
#define QUILLON_CMD_QUILLC_LIBRARY_WORKSPACE_H_

#include <string>

#include "base/error.h"

namespace quillc {

// The Go module that holds a package directory.
struct GoModule {
  std::string dir;   // the directory of its go.mod
  std::string path;  // its module path
};

// The module of `package_dir`: the nearest go.mod at or above it. Fails
// when there is none ("no go.mod at or above DIR: run go mod init ...").
base::Result<GoModule> FindGoModule(const std::string& package_dir);

// The import path of `package_dir` in `module`.
std::string ImportPath(const GoModule& module, const std::string& package_dir);

// Where the build of `package_dir` keeps what it makes outside the user's
// tree: a directory named after the package directory under the user's
// cache directory ($XDG_CACHE_HOME, else $HOME/.cache), quillon/build/.
base::Result<std::string> WorkDirectory(const std::string& package_dir);

// Writes, in `work_dir`, the library's main package (go.mod and main.go: a
// main that imports `import_path` and does nothing else) and the go.work
// that joins it with the game's module, so that `go build` there makes the
// library without a file in the game's tree. Files already as wanted are
// left untouched.
base::Status WriteLibraryMain(const std::string& work_dir, const std::string& import_path, const GoModule& module);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_LIBRARY_WORKSPACE_H_
