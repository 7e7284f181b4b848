#ifndef QUILLON_TESTS_SUPPORT_GODOT_PROJECT_H_
#define QUILLON_TESTS_SUPPORT_GODOT_PROJECT_H_

#include <map>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace testsupport {

// A .gdnlib that names `library` for the engine's platform key `platform`
// (Server.64 is the headless engine's, X11.64 the desktop engine's).
std::string GdnLib(const std::string& library, const std::string& platform = "Server.64");

// How the engine is started: `engine` (godot3-server, or godot3 for the
// desktop engine), after the words of `wrapper` (xvfb-run and its options,
// say) and followed by the engine's own `options` (--fixed-fps 60, say);
// `env` is added to the environment; the .gdnlib files name the libraries
// for `platform`.
struct EngineCommand {
  std::string engine;
  std::vector<std::string> wrapper;
  std::vector<std::string> options;
  std::map<std::string, std::string> env;
  std::string platform = "Server.64";
};

// Lays out a fresh copy of the Godot project `project` in `work`/project,
// writes a .gdnlib per entry of `libraries` (file name → built library), and
// runs `script` in it with godot3-server (`godot_server`), a HOME under
// `work`, LANG=en_US.UTF-8, the engine's log file turned off (override.cfg)
// and a two-minute timeout. Everything the engine writes stays under
// `work`, which is emptied first.
ProcessResult RunGodotProject(const std::string& godot_server, const std::string& work, const std::string& project,
                              const std::map<std::string, std::string>& libraries, const std::string& script);

// The same with the engine started as `command` says.
ProcessResult RunGodotProject(const EngineCommand& command, const std::string& work, const std::string& project,
                              const std::map<std::string, std::string>& libraries, const std::string& script);

}  // namespace testsupport

#endif  // QUILLON_TESTS_SUPPORT_GODOT_PROJECT_H_
