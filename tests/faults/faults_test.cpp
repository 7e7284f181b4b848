// quillc, run as a process, when the system fails underneath it: the output
// cannot be written, gofmt misbehaves, a source file or the template cannot
// be read, the input is huge. Every case checks the error line, the exit
// status, that an earlier output file is left byte for byte, and that no
// temporary file stays behind.
//
// The tests run as root, whom permission bits do not stop. A read-only
// directory and a full file system are made with mounts in a private mount
// namespace (seen by this test and its children only, gone with them); the
// template is replaced the same way, by mounting over its directory. Where
// the machine refuses a mount namespace those cases are skipped, saying so.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cmd/quillc/app.h"
#include "cmdline/path.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::ReadFile;
using testsupport::RunProcess;
using testsupport::TempDir;

const char kGame[] = R"(package game

// godot::register
type Player struct {
	godot.Node2D
	Speed gdnative.Real `hint:"range" hint_string:"0,100"`
}

func (p *Player) Jump(height gdnative.Real) {}
)";
const char kEarlier[] = "package game\n\n// An earlier output file.\n";
const std::string kTemplateDir = std::string(QUILLON_SOURCE_DIR) + "/cmd/generate/templates";
const std::string kTemplate = kTemplateDir + "/gdnative_wrapper.go.tmpl";

ProcessResult Quillc(const std::string& command, const std::string& dir, ProcessOptions options = {}) {
  if (!options.time_limit) options.time_limit = std::chrono::minutes(2);
  return RunProcess({QUILLC_PATH, command, "--path", dir}, options);
}

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

void MakeExecutable(const std::string& path, const std::string& script) {
  std::ofstream(path, std::ios::binary) << script;
  fs::permissions(path, fs::perms::owner_all);
}

// A package directory holding game.go and an earlier generated file.
struct Package {
  explicit Package(const std::string& path) : dir(path), output(path + "/game_registrable.gen.go") {
    std::ofstream(dir + "/game.go", std::ios::binary) << kGame;
    std::ofstream(output, std::ios::binary) << kEarlier;
  }
  // The earlier file exactly as it was and nothing else in the directory.
  void ExpectUntouched() const {
    EXPECT_EQ(ReadFile(output), kEarlier);
    EXPECT_EQ(Entries(dir), (std::set<std::string>{"game.go", "game_registrable.gen.go"})) << "a stray file";
  }
  std::string dir, output;
};

std::string ErrorLine(const std::string& message) { return "quillc: error: " + message + "\n"; }

// Mounts of this test's own: a private mount namespace, entered once, whose
// mounts nobody else sees. Empty when the machine allows that; otherwise why not.
const std::string& PrivateMountsRefusal() {
  static const std::string refusal = []() -> std::string {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("making / private: ") + std::strerror(errno);
    }
    return "";
  }();
  return refusal;
}

#define REQUIRE_PRIVATE_MOUNTS()                                                                          \
  if (!PrivateMountsRefusal().empty())                                                                   \
  GTEST_SKIP() << "no private mount namespace on this machine (" << PrivateMountsRefusal()               \
               << "), so read-only and full file systems and a replaced template cannot be made for root"

// A mount, undone when the guard goes.
class Mount {
 public:
  Mount(const std::string& source, const std::string& target, const char* type, unsigned long flags,
        const char* data = nullptr)
      : target_(target) {
    ok_ = mount(source.c_str(), target.c_str(), type, flags, data) == 0;
    if (!ok_) error_ = std::strerror(errno);
  }
  ~Mount() {
    if (ok_) umount2(target_.c_str(), MNT_DETACH);
  }
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // Makes a bind mount read-only.
  bool MakeReadOnly() {
    return mount(nullptr, target_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  std::string target_, error_;
  bool ok_ = false;
};

// Lowers the file size limit for the children started while it lives, with
// SIGXFSZ ignored so that a write past it fails with EFBIG instead of
// killing the writer (root included).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_;
  sighandler_t old_handler_;
};

// ---------------------------------------------------------------------------
// The output cannot be written.

std::string WriteFailure(const Package& package, const std::string& why) {
  return ErrorLine("can not open output file " + package.output + " for writing: " + why);
}

TEST(OutputFault, PathTakenByADirectory) {
  TempDir dir;
  Package package(dir.path());
  fs::remove(package.output);
  fs::create_directory(package.output);
  std::ofstream(package.output + "/keep", std::ios::binary) << "kept";
  ProcessResult r = Quillc("generate", dir.path());
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, WriteFailure(package, "rename " + package.output + ": is a directory"));
  EXPECT_EQ(ReadFile(package.output + "/keep"), "kept");
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"game.go", "game_registrable.gen.go"}));
}

TEST(OutputFault, FileSizeLimitReached) {
  TempDir dir;
  Package package(dir.path());
  ProcessResult r;
  {
    FileSizeLimit limit(512);  // the generated file is several kilobytes
    r = Quillc("generate", dir.path());
  }
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, WriteFailure(package, "write " + package.output + ": file too large"));
  package.ExpectUntouched();
}

TEST(OutputFault, ReadOnlyDirectoryOrFullFileSystem) {
  REQUIRE_PRIVATE_MOUNTS();
  struct Case {
    std::string name;
    bool under_package;  // mounted before the package is written, else over it afterwards
    std::function<std::unique_ptr<Mount>(const std::string& dir)> mount;
    std::string why;  // with OUT for the output path
  } cases[] = {
      {"read-only bind mount", false,
       [](const std::string& dir) {
         auto m = std::make_unique<Mount>(dir, dir, nullptr, MS_BIND);
         if (m->ok() && !m->MakeReadOnly()) ADD_FAILURE() << "remount read-only: " << std::strerror(errno);
         return m;
       },
       "open OUT: read-only file system"},
      // Two pages: one for game.go, one for the earlier file, none left.
      {"full file system", true,
       [](const std::string& dir) { return std::make_unique<Mount>("none", dir, "tmpfs", 0, "size=8k"); },
       "write OUT: no space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::unique_ptr<Mount> mounted = c.under_package ? c.mount(dir.path()) : nullptr;
    Package package(dir.path());
    ASSERT_EQ(ReadFile(package.output), kEarlier);
    if (!mounted) mounted = c.mount(dir.path());
    if (!mounted->ok()) GTEST_SKIP() << c.name << ": mount refused: " << mounted->error();
    ProcessResult r = Quillc("generate", dir.path());
    std::string why = c.why;
    why.replace(why.find("OUT"), 3, package.output);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, WriteFailure(package, why));
    package.ExpectUntouched();
  }
}

TEST(OutputFault, StandardOutputThatCannotBeWritten) {
  TempDir dir;
  Package package(dir.path());
  struct Case {
    std::string name, redirect;
  } cases[] = {{"full device", "> /dev/full"}, {"closed", ">&-"}};
  for (const Case& c : cases) {
    for (const char* command : {"list", "version"}) {
      SCOPED_TRACE(c.name + " / " + command);
      ProcessResult r = RunProcess(
          {"/bin/sh", "-c", "exec \"$0\" \"$1\" --path \"$2\" " + c.redirect, QUILLC_PATH, command, dir.path()});
      EXPECT_EQ(r.exit_status, 1);
      EXPECT_EQ(r.err, ErrorLine("could not write to standard output"));
    }
  }
}

// ---------------------------------------------------------------------------
// gofmt misbehaves. The file was complete before gofmt ran; whatever gofmt
// did to it, it ends as the template wrote it: the earlier file is replaced,
// and only that.

// The template's output for the package, unformatted: what a gofmt that does
// nothing leaves.
std::string TemplateOutput() {
  TempDir dir, bin;
  Package package(dir.path());
  MakeExecutable(bin.path() + "/gofmt", "#!/bin/sh\nexit 0\n");
  ProcessOptions options;
  options.env["PATH"] = bin.path();
  ProcessResult r = Quillc("generate", dir.path(), options);
  EXPECT_EQ(r.exit_status, 0) << r.err;
  return ReadFile(package.output).value_or("");
}

// generate in `dir` as the tool runs it, in this process, with a time limit
// for gofmt of `limit` (the tool's is 30 s) and `bin_dir` as PATH.
ProcessResult GenerateInProcess(const std::string& dir, const std::string& bin_dir, std::chrono::milliseconds limit) {
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", bin_dir.c_str(), 1);
  std::ostringstream out, err;
  quillc::Console console{out, err, "quillc"};
  quillc::AppOptions options;
  options.generate.formatter_time_limit = limit;
  ProcessResult r;
  r.exit_status =
      quillc::RunApp({"generate", "--path", dir}, cmdline::PathEnvironment::FromSystem(), console, options);
  setenv("PATH", path.c_str(), 1);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// generate fails with `message` when gofmt is `script` (none when empty),
// and leaves the template's output as it wrote it. With a time limit, the
// run is in process (see GenerateInProcess); otherwise the tool runs.
void ExpectFormatterFailure(const std::string& script, const std::string& message, const std::string& bin_dir,
                            std::optional<std::chrono::milliseconds> limit = std::nullopt) {
  TempDir dir;
  Package package(dir.path());
  if (!script.empty()) MakeExecutable(bin_dir + "/gofmt", script);
  ProcessOptions options;
  options.env["PATH"] = bin_dir;
  ProcessResult r = limit ? GenerateInProcess(dir.path(), bin_dir, *limit) : Quillc("generate", dir.path(), options);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.out, "gofmt -w " + package.output + "\n");
  EXPECT_EQ(r.err, ErrorLine(message));
  EXPECT_EQ(ReadFile(package.output), TemplateOutput());
  EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"game.go", "game_registrable.gen.go"}));
}

TEST(FormatterFault, MissingFailingOrKilled) {
  struct Case {
    std::string name, script, message;
  } cases[] = {
      {"not on PATH", "", "exec: \"gofmt\": executable file not found in $PATH"},
      {"exits non-zero", "#!/bin/sh\necho 'game.go:1:1: expected package' >&2\nexit 2\n", "exit status 2"},
      {"killed", "#!/bin/sh\nkill -KILL $$\n", "signal: killed"},
      {"crashes", "#!/bin/sh\nkill -SEGV $$\n", "signal: segmentation fault"},
      // As gofmt -w would be, killed between its backup and its rewrite.
      {"killed while rewriting", "#!/bin/sh\ncp \"$2\" \"$2.4242\"\n: > \"$2\"\nkill -KILL $$\n", "signal: killed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir bin;
    ExpectFormatterFailure(c.script, c.message, bin.path());
  }
}

// The tool's own limit is 30 s; its runner's option sets 1 s here.
TEST(FormatterFault, HangingGofmtIsKilledAfterTheTimeLimit) {
  TempDir bin;
  const std::string pid_file = bin.path() + "/pid";
  ExpectFormatterFailure("#!/bin/sh\necho $$ > " + pid_file + "\nexec /bin/sleep 600\n",
                         "signal: killed (still running after 1s)", bin.path(), std::chrono::seconds(1));
  const pid_t pid = std::stoi(ReadFile(pid_file).value_or("0"));
  ASSERT_GT(pid, 0);
  EXPECT_NE(kill(pid, 0), 0) << "the hung formatter is still running";
}

// ---------------------------------------------------------------------------
// A source file cannot be read.

TEST(SourceFault, UnreadableEntryFailsBothCommandsBeforeAnything) {
  struct Case {
    std::string name;
    std::function<void(const std::string& path)> make;  // makes x.go
    std::string why;                                     // with X for its path
  } cases[] = {
      {"dangling symlink", [](const std::string& p) { fs::create_symlink("missing.go", p); },
       "open X: no such file or directory"},
      {"symlink loop", [](const std::string& p) { fs::create_symlink("x.go", p); },
       "open X: too many levels of symbolic links"},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "open X: not a regular file"},
      {"device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "open X: not a regular file"},
      {"read error", [](const std::string& p) { fs::create_symlink("/proc/self/mem", p); },
       "read X: input/output error"},
      {"directory behind a symlink", [](const std::string& p) { fs::create_symlink("/", p); },
       "read X: is a directory"},
      {"not UTF-8", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "package game\n// \xff\n"; },
       "X:2:4: illegal UTF-8 encoding"},
  };
  for (const Case& c : cases) {
    for (const char* command : {"list", "generate"}) {
      SCOPED_TRACE(c.name + " / " + command);
      TempDir dir;
      Package package(dir.path());
      const std::string path = dir.path() + "/x.go";
      c.make(path);
      std::string why = c.why;
      why.replace(why.find('X'), 1, path);
      ProcessResult r = Quillc(command, dir.path());
      EXPECT_FALSE(r.timed_out);
      EXPECT_EQ(r.exit_status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, ErrorLine("could not parse Go files at " + dir.path() + ": " + why));
      EXPECT_EQ(ReadFile(package.output), kEarlier);
      EXPECT_EQ(Entries(dir.path()), (std::set<std::string>{"game.go", "game_registrable.gen.go", "x.go"}));
    }
  }
}

// Both commands fail on a source that does not parse with the same error
// line, before anything is written: the earlier file stays, nothing is added.
void ExpectParseFailureOfBoth(const Package& package, const std::set<std::string>& entries, const std::string& err) {
  for (const char* command : {"list", "generate"}) {
    SCOPED_TRACE(command);
    ProcessResult r = Quillc(command, package.dir);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(ReadFile(package.output), kEarlier);
    EXPECT_EQ(Entries(package.dir), entries) << "a stray file";
  }
}

TEST(SourceFault, FileNameWithANewline) {
  TempDir dir;
  const std::string name = dir.path() + "/a\nb.go";
  std::ofstream(name, std::ios::binary) << kGame;
  ProcessResult r = Quillc("list", dir.path());
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Analyzing package: game\nFound Structure: Player(godot.Node2D)\n", 0), 0u) << r.out;

  Package package(dir.path());
  std::ofstream(name, std::ios::binary) << "package game\nvar x =\n";
  // The error line goes on under its start, indented.
  const std::string head = "quillc: error: could not parse Go files at " + dir.path() + ": " + dir.path() + "/a\n";
  ExpectParseFailureOfBoth(package, {"a\nb.go", "game.go", "game_registrable.gen.go"},
                           head + std::string(15, ' ') + "b.go:2:9: expected operand, found 'EOF'\n");
}

// ---------------------------------------------------------------------------
// Huge input.

TEST(SourceFault, HundredMegabyteSourceFile) {
  TempDir dir;
  const std::string line = "// " + std::string(96, 'x') + "\n";
  {
    std::ofstream big(dir.path() + "/big.go", std::ios::binary);
    big << kGame;
    for (size_t written = 0; written < (size_t(100) << 20); written += line.size()) big << line;
  }
  ProcessResult r = Quillc("list", dir.path());
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Analyzing package: game\nFound Structure: Player(godot.Node2D)\n", 0), 0u);

  // One line of 100 MB is past the scanner's line limit.
  {
    std::ofstream big(dir.path() + "/big.go", std::ios::binary);
    big << "package game\n// " << std::string(size_t(100) << 20, 'x') << "\n";
  }
  Package package(dir.path());
  ExpectParseFailureOfBoth(package, {"big.go", "game.go", "game_registrable.gen.go"},
                           ErrorLine("could not parse Go files at " + dir.path() + ": " + dir.path() +
                                     "/big.go:2:16777217: line too long"));
}

TEST(SourceFault, DirectoryOfFiftyThousandFiles) {
  TempDir dir;
  for (int i = 1; i < 50000; ++i) {
    std::ofstream(dir.path() + "/f" + std::to_string(100000 + i) + ".go") << "package game\n\nfunc F" << i << "() {}\n";
  }
  std::ofstream(dir.path() + "/f100000.go") << kGame;
  ProcessResult r = Quillc("list", dir.path());
  EXPECT_EQ(r.exit_status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Analyzing package: game\nFound Structure: Player(godot.Node2D)\n", 0), 0u);
  EXPECT_EQ(r.err, "");

  // The last file broken: nothing is written, the earlier file stays.
  std::ofstream(dir.path() + "/f149999.go") << "package game\n\nfunc F(\n";
  Package package(dir.path());
  std::set<std::string> entries = Entries(dir.path());
  ExpectParseFailureOfBoth(package, entries,
                           ErrorLine("could not parse Go files at " + dir.path() + ": " + dir.path() +
                                     "/f149999.go:3:9: expected ')', found 'EOF'"));
}

// ---------------------------------------------------------------------------
// The template cannot be read or never ends.

TEST(TemplateFault, MissingUnreadableDirectoryOrRecursing) {
  REQUIRE_PRIVATE_MOUNTS();
  struct Case {
    std::string name;
    std::function<void(const std::string& templates)> make;  // fills the template directory
    std::string message;                                     // with T for the template's path
  } cases[] = {
      {"missing", [](const std::string&) {}, "open T: no such file or directory"},
      {"unreadable", [](const std::string& d) { fs::create_symlink("/proc/self/mem", d + "/gdnative_wrapper.go.tmpl"); },
       "read T: input/output error"},
      {"a directory", [](const std::string& d) { fs::create_directory(d + "/gdnative_wrapper.go.tmpl"); },
       "read T: is a directory"},
      {"recursing forever",
       [](const std::string& d) {
         std::ofstream(d + "/gdnative_wrapper.go.tmpl") << R"({{define "loop"}}{{template "loop" .}}{{end}}{{template "loop" .}})";
       },
       // Go's text/template says exactly this.
       R"(template: gdnative_wrapper.go.tmpl:1:28: executing "loop" at <{{template "loop" .}}>: exceeded maximum template depth (100000))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir templates, dir;
    c.make(templates.path());
    Mount over(templates.path(), kTemplateDir, nullptr, MS_BIND);
    if (!over.ok()) GTEST_SKIP() << "bind mount over the template directory refused: " << over.error();
    Package package(dir.path());
    ProcessResult r = Quillc("generate", dir.path());
    std::string message = c.message;
    if (size_t t = message.find(" T"); t != std::string::npos) message.replace(t + 1, 1, kTemplate);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, ErrorLine(message));
    package.ExpectUntouched();
  }
}

}  // namespace
