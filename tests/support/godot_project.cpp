/*
 * Builds a throwaway Godot project and runs one script in it as a child process, handing back that
 * process's result. The overload taking a server path wraps it in an EngineCommand and forwards to
 * the other, which prepares the files, then the environment, then the command line.
 */
#include "tests/support/godot_project.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

namespace fs = std::filesystem;

// Both arguments are pasted in unescaped, so neither may contain a double quote.
std::string GdnLib(const std::string& library, const std::string& platform) {
  return "[general]\n\nsingleton=false\nload_once=true\nsymbol_prefix=\"godot_\"\nreloadable=false\n\n[entry]\n\n" +
         platform + "=\"" + library + "\"\n\n[dependencies]\n\n" + platform + "=[]\n";
}

ProcessResult RunGodotProject(const std::string& godot_server, const std::string& work, const std::string& project,
                              const std::map<std::string, std::string>& libraries, const std::string& script) {
  return RunGodotProject(EngineCommand{godot_server, {}, {}, {}, "Server.64"}, work, project, libraries, script);
}

ProcessResult RunGodotProject(const EngineCommand& command, const std::string& work, const std::string& project,
                              const std::map<std::string, std::string>& libraries, const std::string& script) {
  const fs::path root = work;
  // Runs before the copy below, so `project` must not lie inside `work`.
  fs::remove_all(root);
  fs::create_directories(root / "home");
  fs::copy(project, root / "project", fs::copy_options::recursive);
  // A copied file of the same name is overwritten.
  for (const auto& [name, library] : libraries)
    std::ofstream(root / "project" / name) << GdnLib(library, command.platform);
  // On a fresh HOME the engine's log file would have it create its log
  // directory before the user data directory and print an error.
  std::ofstream(root / "project" / "override.cfg") << "[logging]\n\nfile_logging/enable_file_logging.pc=false\n";
  ProcessOptions options;
  options.env["LANG"] = "en_US.UTF-8";
  options.env["HOME"] = (root / "home").string();
  options.env["XDG_DATA_HOME"] = (root / "home" / "data").string();
  options.env["XDG_CONFIG_HOME"] = (root / "home" / "config").string();
  options.env["XDG_CACHE_HOME"] = (root / "home" / "cache").string();
  // Applied last, so an entry such as HOME in `command.env` replaces the value set above.
  for (const auto& [name, value] : command.env) options.env[name] = value;
  // RunProcess does not search for argv[0], hence the full path. Being outermost, timeout also
  // covers the wrapper; on expiry exit_status is 124 and timed_out stays false.
  std::vector<std::string> argv = {"/usr/bin/timeout", "120"};
  argv.insert(argv.end(), command.wrapper.begin(), command.wrapper.end());
  argv.push_back(command.engine);
  argv.insert(argv.end(), command.options.begin(), command.options.end());
  argv.insert(argv.end(), {"--path", (root / "project").string(), "-s", script});
  return RunProcess(argv, options);
}

}  // namespace testsupport
