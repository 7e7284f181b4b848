#ifndef QUILLON_CMD_QUILLC_TEST_PROJECT_H_
#define QUILLON_CMD_QUILLC_TEST_PROJECT_H_

#include <string>
#include <vector>

#include "cmd/quillc/godot_project_files.h"

namespace quillc {

// The test library's file name in the scratch project.
inline constexpr char kTestLibrary[] = "libquillontest.so";

// The SceneTree script the engine runs (-s): it adds the library's runner
// node (godottest's RunnerClass) to the tree's root, where the tests start
// on the first idle frame, or ends the engine with kRunnerMissingStatus when
// the library gives no runner.
inline constexpr char kRunnerScript[] = "res://quillon_test_runner.gd";
inline constexpr int kRunnerMissingStatus = 3;

// The files of the scratch project that runs the tests of `package`:
// project.godot, the .gdnlib naming kTestLibrary (godottest's Library), and
// kRunnerScript.
std::vector<ProjectFile> TestProjectFiles(const std::string& package);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_TEST_PROJECT_H_
