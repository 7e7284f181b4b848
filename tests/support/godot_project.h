#ifndef QUILLON_TESTS_SUPPORT_GODOT_PROJECT_H_
#define QUILLON_TESTS_SUPPORT_GODOT_PROJECT_H_

#include <map>
#include <string>

#include "tests/support/process.h"

namespace testsupport {

// A .gdnlib that names `library` for the headless engine's platform key.
std::string GdnLib(const std::string& library);

// Lays out a fresh copy of the Godot project `project` in `work`/project,
// writes a .gdnlib per entry of `libraries` (file name → built library), and
// runs `script` in it with godot3-server (`godot_server`), a HOME under
// `work`, LANG=en_US.UTF-8, the engine's log file turned off (override.cfg)
// and a two-minute timeout. Everything the engine writes stays under
// `work`, which is emptied first.
ProcessResult RunGodotProject(const std::string& godot_server, const std::string& work, const std::string& project,
                              const std::map<std::string, std::string>& libraries, const std::string& script);

}  // namespace testsupport

#endif  // QUILLON_TESTS_SUPPORT_GODOT_PROJECT_H_
