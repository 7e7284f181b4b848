#include "cmd/quillc/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <iterator>

namespace quillc {
namespace {

// SIGPIPE: quillc's output was closed (`quillc test | head`); the run stops
// as for the others, and the writes that follow fail instead.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
std::atomic<int> received{0};
int wake_read = -1, wake_write = -1;

void OnStopSignal(int signal) {
  int expected = 0;
  received.compare_exchange_strong(expected, signal);
  const char byte = 0;
  // A full pipe has woken the reader already.
  [[maybe_unused]] ssize_t written = write(wake_write, &byte, 1);
}

}  // namespace

StopSignals::StopSignals() {
  received.store(0);
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wake_read = fds[0];
    wake_write = fds[1];
  }
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &saved_[i]);
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &saved_[i], nullptr);
  for (int* fd : {&wake_read, &wake_write}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

bool StopSignals::Active() { return wake_read >= 0; }
int StopSignals::Received() { return received.load(); }
int StopSignals::WakeDescriptor() { return wake_read; }

}  // namespace quillc
