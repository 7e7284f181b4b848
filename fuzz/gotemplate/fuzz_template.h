#ifndef QUILLON_FUZZ_GOTEMPLATE_FUZZ_TEMPLATE_H_
#define QUILLON_FUZZ_GOTEMPLATE_FUZZ_TEMPLATE_H_

#include <cstddef>
#include <cstdint>

// One fuzz input: the bytes are a template, parsed and, when valid,
// executed with bounded steps, output and depth against fixed data that
// has objects, lists, maps, nil and a function. Never fails; a crash, a
// sanitizer report or a hang is the finding.
void FuzzTemplate(const uint8_t* data, size_t size);

#endif  // QUILLON_FUZZ_GOTEMPLATE_FUZZ_TEMPLATE_H_
