// Runs case files with the C++ engine and prints the same report as the
// Go runner (go/main.go), so the two can be compared by hand:
//   diff <(gotemplatediff FILE) <(gotemplate_cases FILE)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/gotemplate/cases.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << "cannot read " << argv[i] << "\n";
      return 2;
    }
    std::stringstream content;
    content << in.rdbuf();
    for (const gotemplate_diff::Case& c : gotemplate_diff::ParseCases(content.str())) {
      const gotemplate_diff::Outcome outcome = gotemplate_diff::RunCase(c);
      std::cout << "case " << c.name << "\nout " << outcome.output.size() << "\n" << outcome.output << "\n";
      if (outcome.error) {
        std::cout << "err " << outcome.error->size() << "\n" << *outcome.error << "\n";
      } else {
        std::cout << "err -1\n";
      }
    }
  }
  return 0;
}
