// The whole generator on a package made from the fuzzer's bytes: list and
// generate run in-process, as the tool runs them, on one to four files
// written to a scratch directory. The bytes are split on NUL, which no Go
// source holds, into a.go, b.go, c.go and d.go (the fourth keeps any
// further NULs and fails to parse).
//
// Besides no crash, no sanitizer report and no hang (libFuzzer's -timeout):
//   - a directory that does not parse fails both commands with the same error;
//   - the scan of the first package says the same in both commands: the same
//     messages on the same streams and, when it stops, the same status;
//   - generate either fails with an error and leaves no file, or writes one
//     file that our parser accepts; no temporary file is ever left.
// PATH names no gofmt, so a generate that wrote its file ends with the
// formatter's "executable file not found" error, after the file is complete.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cmd/quillc/generate_cmd.h"
#include "cmd/quillc/list_cmd.h"
#include "gosyntax/parser.h"

namespace {

constexpr size_t kMaxFiles = 4;
constexpr char kNoFormatter[] = "exec: \"gofmt\": executable file not found in $PATH";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "pipeline invariant broken: %s\n", what.c_str());
  std::abort();
}

void RemoveWorkDir();

// This process's scratch directory, on a memory file system when there is
// one; removed when the process exits normally (a crash leaves it, with the
// files of the input that crashed).
// (Never freed: the exit handler that removes it runs after static
// destructors.)
const std::string& WorkDir() {
  static const std::string* dir = [] {
    for (std::string root : {"/dev/shm", "/tmp"}) {
      std::string pattern = root + "/quillon-pipeline-fuzz-XXXXXX";
      if (mkdtemp(pattern.data()) != nullptr) {
        std::atexit(RemoveWorkDir);
        return new std::string(pattern);
      }
    }
    Fail("no scratch directory");
  }();
  return *dir;
}

std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) Fail("cannot read " + dir);
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(d);
  return names;
}

void Clear(const std::string& dir) {
  for (const std::string& name : Entries(dir)) unlink((dir + "/" + name).c_str());
}

void RemoveWorkDir() {
  Clear(WorkDir());
  rmdir(WorkDir().c_str());
}

void WriteWhole(const std::string& path, std::string_view content) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(content.data(), 1, content.size(), f) != content.size() || std::fclose(f) != 0) {
    Fail("cannot write " + path);
  }
}

std::string ReadWhole(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) Fail("cannot read " + path);
  std::string text;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

struct Run {
  int status = 0;
  std::string error;  // the error line's message, or ""
  std::string out, err;
};

Run RunCommand(quillc::Command& command, const std::string& dir) {
  std::ostringstream out, err;
  quillc::Console console{out, err, "quillc"};
  const quillc::CommandResult result = command.Run(quillc::Context{dir, false}, console);
  return {result.exit_status(), result.error() ? result.error()->message() : "", out.str(), err.str()};
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// What generate printed on standard output before its own last line (the
// "gofmt -w FILE" line, or the note that nothing is registrable).
std::string ScanOutputOfGenerate(const Run& generate, const std::string& dir) {
  const std::string& out = generate.out;
  const std::string nothing = "not found any registrable sources on " + dir;
  if (out.size() >= nothing.size() && out.compare(out.size() - nothing.size(), nothing.size(), nothing) == 0) {
    return out.substr(0, out.size() - nothing.size());
  }
  if (generate.error == kNoFormatter) return out.substr(0, out.rfind("gofmt -w "));
  return out;
}

void CheckScansAgree(const Run& list, const Run& generate, const std::string& dir) {
  const size_t header_end = list.out.find('\n');
  if (!StartsWith(list.out, "Analyzing package: ") || header_end == std::string::npos) {
    Fail("list printed no package header:\n" + list.out);
  }
  const std::string header = list.out.substr(0, header_end + 1);
  const bool generate_stopped = generate.status != 0 && generate.error.empty();
  if (generate_stopped) {
    // The first package's scan stopped: list stops there too.
    if (list.status != generate.status || list.out != header + generate.out || list.err != generate.err || !list.error.empty()) {
      Fail("the scan stops differently:\nlist " + std::to_string(list.status) + "\n" + list.out + "\n--\n" + list.err +
           "\ngenerate " + std::to_string(generate.status) + "\n" + generate.out + "\n--\n" + generate.err);
    }
    return;
  }
  const std::string scan_out = ScanOutputOfGenerate(generate, dir);
  if (!StartsWith(list.out, header + scan_out) || !StartsWith(list.err, generate.err)) {
    Fail("the scan prints differently:\nlist\n" + list.out + "\n--\n" + list.err + "\ngenerate\n" + generate.out +
         "\n--\n" + generate.err);
  }
  // A stop of list comes from a later package then.
  if (list.status != 0 && list.out.find("\nAnalyzing package: ", header.size() - 1) == std::string::npos) {
    Fail("list stops in the first package, generate does not:\n" + list.out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("PATH", "/nonexistent-quillon-fuzz", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = WorkDir();
  Clear(dir);
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::set<std::string> sources;
  for (size_t i = 0; i < kMaxFiles; ++i) {
    const size_t cut = i + 1 < kMaxFiles ? input.find('\0') : std::string_view::npos;
    const std::string name = std::string(1, static_cast<char>('a' + i)) + ".go";
    WriteWhole(dir + "/" + name, input.substr(0, cut));
    sources.insert(name);
    if (cut == std::string_view::npos) break;
    input.remove_prefix(cut + 1);
  }

  quillc::ListCmd list_command;
  const Run list = RunCommand(list_command, dir);
  quillc::GenerateCmd generate_command;
  const Run generate = RunCommand(generate_command, dir);

  std::set<std::string> written = Entries(dir);
  for (const std::string& name : sources) written.erase(name);

  if (!list.error.empty() || list.out.empty()) {
    // Nothing parsed (or no package at all): both say the same and write nothing.
    if (generate.error != list.error || generate.status != list.status || !written.empty() ||
        !generate.out.empty() || !generate.err.empty()) {
      Fail("the parse fails differently: list \"" + list.error + "\", generate \"" + generate.error + "\"");
    }
    return 0;
  }
  CheckScansAgree(list, generate, dir);

  if (generate.error == kNoFormatter) {
    if (written.size() != 1) Fail("generate left " + std::to_string(written.size()) + " files");
    const std::string path = dir + "/" + *written.begin();
    if (!generate.out.ends_with("gofmt -w " + path + "\n")) Fail("no gofmt line for " + path + ":\n" + generate.out);
    gosyntax::FileSet fset;
    const std::string code = ReadWhole(path);
    base::Result<gosyntax::File*> parsed = gosyntax::ParseFile(fset, path, code);
    if (!parsed.ok()) Fail("generated code does not parse: " + parsed.error().message() + "\n" + code);
    return 0;
  }
  if (!written.empty()) Fail("generate failed and left " + *written.begin());
  // After a scan that did not stop, the template runs on whatever it found.
  if (!generate.error.empty()) Fail("generate failed after its scan: " + generate.error);
  if (generate.status == 0 && !generate.out.ends_with("not found any registrable sources on " + dir)) {
    Fail("generate succeeded without writing:\n" + generate.out);
  }
  return 0;
}
