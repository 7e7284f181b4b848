#include <iostream>

#include "base/filepath.h"
#include "cmd/quillc/app.h"

int main(int argc, char** argv) {
  // Output is written in large runs; keep iostreams off C stdio.
  std::ios::sync_with_stdio(false);
  quillc::Console console{std::cout, std::cerr, base::filepath::Base(argc > 0 ? argv[0] : "quillc")};
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int status = quillc::RunApp(args, cmdline::PathEnvironment::FromSystem(), console);
  std::cout.flush();
  std::cerr.flush();
  return status;
}
