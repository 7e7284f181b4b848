#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "base/filepath.h"
#include "cmd/quillc/app.h"
#include "cmdline/parser.h"

namespace {

// A standard descriptor the caller closed is held by the null device opened
// for reading: no file the tool opens can land on it (and take the output
// meant for the terminal), and writing to it fails as writing to the
// closed descriptor would.
void HoldClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      const int held = open("/dev/null", O_RDONLY);
      if (held >= 0 && held != fd) {
        dup2(held, fd);
        close(held);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardDescriptors();
  // Output is written in large runs; keep iostreams off C stdio.
  std::ios::sync_with_stdio(false);
  quillc::Console console{std::cout, std::cerr, base::filepath::Base(argc > 0 ? argv[0] : "quillc")};
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int status = quillc::RunApp(args, cmdline::PathEnvironment::FromSystem(), console);
  std::cout.flush();
  // Output that never arrived (a full disk, a closed descriptor) is a
  // failure, whatever the command made of its input.
  if (!std::cout) {
    std::cerr << cmdline::FormatErrorLine(console.program, "could not write to standard output");
    std::cerr.flush();
    return status != 0 ? status : 1;
  }
  std::cerr.flush();
  return status;
}
