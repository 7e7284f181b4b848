#include "tests/support/godot_project.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

namespace fs = std::filesystem;

std::string GdnLib(const std::string& library) {
  return "[general]\n\nsingleton=false\nload_once=true\nsymbol_prefix=\"godot_\"\nreloadable=false\n\n"
         "[entry]\n\nServer.64=\"" + library + "\"\n\n[dependencies]\n\nServer.64=[]\n";
}

ProcessResult RunGodotProject(const std::string& godot_server, const std::string& work, const std::string& project,
                              const std::map<std::string, std::string>& libraries, const std::string& script) {
  const fs::path root = work;
  fs::remove_all(root);
  fs::create_directories(root / "home");
  fs::copy(project, root / "project", fs::copy_options::recursive);
  for (const auto& [name, library] : libraries) std::ofstream(root / "project" / name) << GdnLib(library);
  // On a fresh HOME the engine's log file would have it create its log
  // directory before the user data directory and print an error.
  std::ofstream(root / "project" / "override.cfg") << "[logging]\n\nfile_logging/enable_file_logging.pc=false\n";
  ProcessOptions options;
  options.env["LANG"] = "en_US.UTF-8";
  options.env["HOME"] = (root / "home").string();
  options.env["XDG_DATA_HOME"] = (root / "home" / "data").string();
  options.env["XDG_CONFIG_HOME"] = (root / "home" / "config").string();
  options.env["XDG_CACHE_HOME"] = (root / "home" / "cache").string();
  return RunProcess({"/usr/bin/timeout", "120", godot_server, "--path", (root / "project").string(), "-s", script},
                    options);
}

}  // namespace testsupport
