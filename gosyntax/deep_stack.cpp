#include "gosyntax/deep_stack.h"

#include <pthread.h>

#include <exception>
#include <stdexcept>

namespace gosyntax {
namespace {

// Enough for kHopInterval levels of any recursive function here, even in
// sanitizer builds; only the pages actually touched cost memory.
constexpr size_t kStackSize = size_t(1) << 30;

struct Job {
  const std::function<void()>* fn;
  std::exception_ptr error;
};

void* RunJob(void* arg) {
  auto* job = static_cast<Job*>(arg);
  try {
    (*job->fn)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void RunOnFreshStack(const std::function<void()>& fn) {
  Job job{&fn, nullptr};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kStackSize);
  pthread_t thread;
  int rc = pthread_create(&thread, &attr, RunJob, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) throw std::runtime_error("cannot start a thread for deeply nested input");
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace gosyntax
