// libFuzzer entry point for parsing and executing templates.
#include "fuzz/gotemplate/fuzz_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzTemplate(data, size);
  return 0;
}
