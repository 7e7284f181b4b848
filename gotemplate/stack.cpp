#include "gotemplate/stack.h"

#include <pthread.h>

namespace gotemplate {

uintptr_t StackGuard::CurrentLimit() {
  pthread_attr_t attr;
  void* low = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
  }
  if (low == nullptr || size <= StackGuard::kReserve) {
    // Unknown bounds: assume a small stack below the current frame.
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here - (size_t{1} << 20) + StackGuard::kReserve;
  }
  return reinterpret_cast<uintptr_t>(low) + StackGuard::kReserve;
}

namespace {

struct Job {
  const std::function<void()>* fn;
  uintptr_t* limit;
  std::exception_ptr error;
};

void* RunJob(void* arg) {
  Job* job = static_cast<Job*>(arg);
  *job->limit = StackGuard::CurrentLimit();
  try {
    (*job->fn)();
  } catch (...) {
    job->error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void StackGuard::RunOnFreshStack(const std::function<void()>& fn) {
  const uintptr_t saved = limit_;
  Job job{&fn, &limit_, nullptr};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kFreshStackSize);
  pthread_t thread;
  const int rc = pthread_create(&thread, &attr, RunJob, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) throw StackExhausted{};  // going on here would overflow the stack
  pthread_join(thread, nullptr);
  limit_ = saved;
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace gotemplate
