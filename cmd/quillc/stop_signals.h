#ifndef QUILLON_CMD_QUILLC_STOP_SIGNALS_H_
#define QUILLON_CMD_QUILLC_STOP_SIGNALS_H_

#include <csignal>

namespace quillc {

// While a StopSignals lives, SIGINT, SIGTERM, SIGHUP and SIGPIPE no longer
// end the process: the first one is recorded, for the work under way to stop
// itself, its children and its scratch files before quillc ends. The
// handlers of before come back when it goes. One at a time.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Whether one lives now.
  static bool Active();
  // The signal received since it was made, else 0.
  static int Received();
  // A descriptor that becomes readable when a signal comes, for poll; -1
  // when none lives. Reading it is the caller's business.
  static int WakeDescriptor();

 private:
  struct sigaction saved_[3] {};
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_STOP_SIGNALS_H_
