/*
 * Writes counted bytes to a C stream, so a zero inside the view does not end the output, and
 * flushes after each write.
 */
#include "runtime/util/std_streams.h"

#include <cstdio>

namespace quillon::runtime::util {
namespace {

void WriteTo(std::FILE* stream, std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

}  // namespace

void WriteToStandardOutput(std::string_view bytes) { WriteTo(stdout, bytes); }
void WriteToStandardError(std::string_view bytes) { WriteTo(stderr, bytes); }

}  // namespace quillon::runtime::util
