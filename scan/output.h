#ifndef QUILLON_SCAN_OUTPUT_H_
#define QUILLON_SCAN_OUTPUT_H_

#include <string_view>

namespace quillon::scan {

// The two streams a scan writes to.
enum class Stream : unsigned char { kStdout, kStderr };

// Where the scans print their messages and warnings. The tool hands in one
// that writes to the process's streams; tests hand in one that records what
// was written, and on which stream, in order. Texts are written exactly as
// given: a scan adds the line breaks its messages carry itself.
class Output {
 public:
  virtual ~Output() = default;
  virtual void Write(Stream stream, std::string_view text) = 0;
};

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_OUTPUT_H_
