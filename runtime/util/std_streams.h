#ifndef QUILLON_RUNTIME_UTIL_STD_STREAMS_H_
#define QUILLON_RUNTIME_UTIL_STD_STREAMS_H_

#include <string_view>

namespace quillon::runtime::util {

// Write `bytes` to the process's standard output or standard error and
// flush at once, so that the line lands in order with what the engine
// prints around it. Failures to write are ignored: there is nowhere left to
// report them.
void WriteToStandardOutput(std::string_view bytes);
void WriteToStandardError(std::string_view bytes);

}  // namespace quillon::runtime::util

#endif  // QUILLON_RUNTIME_UTIL_STD_STREAMS_H_
