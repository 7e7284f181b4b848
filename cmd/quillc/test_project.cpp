#include "cmd/quillc/test_project.h"

namespace quillc {

std::vector<ProjectFile> TestProjectFiles(const std::string& package) {
  const std::string library = std::string("res://") + kTestLibrary;
  // The runner processes after every other node (the highest priority
  // runs last), so that a frame a test waits for has run for all of them
  // when the test resumes; and it runs when the tree is paused.
  const std::string runner =
      "# Starts the tests of " + package + " in the engine.\n"
      "extends SceneTree\n"
      "\n"
      "func _initialize():\n"
      "\tvar script = NativeScript.new()\n"
      "\tscript.library = load(\"res://quillon_test.gdnlib\")\n"
      "\tscript.set_class_name(\"QuillonTestRunner\")\n"
      "\tvar runner = script.new()\n"
      "\tif runner == null:\n"
      "\t\tprinterr(\"quillc test: the test library gives no runner\")\n"
      "\t\tquit(" + std::to_string(kRunnerMissingStatus) + ")\n"
      "\t\treturn\n"
      "\trunner.process_priority = 1 << 30\n"
      "\trunner.pause_mode = Node.PAUSE_MODE_PROCESS\n"
      "\troot.add_child(runner)\n";
  return {
      // No log file: on a fresh HOME the engine would try to make the log
      // directory before the user data directory above it, and complain.
      // The servers take calls from any thread, unwrapped: a test calls
      // them from its goroutine's thread while the main thread waits for
      // it, and a wrapped server would queue the call for the main thread
      // and wait for it in turn.
      {"project.godot", "config_version=4\n\n[application]\n\nconfig/name=\"quillc test: " + package +
                            "\"\n\n[logging]\n\nfile_logging/enable_file_logging.pc=false\n"
                            "\n[physics]\n\n2d/thread_model=0\n"
                            "\n[rendering]\n\nthreads/thread_model=0\n"},
      {"quillon_test.gdnlib", GdnlibText(package, {{"Server.64", library}, {"X11.64", library}})},
      {"quillon_test_runner.gd", runner},
  };
}

}  // namespace quillc
