/*
 * Runs a function on a new thread with a chosen stack size and joins it, passing any exception
 * back through a Job on the caller's stack.
 */
#include "base/fresh_stack.h"

#include <pthread.h>

#include <exception>

namespace base {
namespace {

struct Job {
  const std::function<void()>* fn;
  std::exception_ptr error;
};

void* RunJob(void* arg) {
  auto* job = static_cast<Job*>(arg);
  // An exception that left the thread's start function would end the process.
  try {
    (*job->fn)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

bool RunOnFreshStack(const std::function<void()>& fn, size_t stack_size) {
  Job job{&fn, nullptr};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, stack_size);
  pthread_t thread;
  const int rc = pthread_create(&thread, &attr, RunJob, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) return false;
  // The join keeps the job alive while the thread uses it, and must come before its error is read.
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
  return true;
}

}  // namespace base
