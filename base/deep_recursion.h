#ifndef QUILLON_BASE_DEEP_RECURSION_H_
#define QUILLON_BASE_DEEP_RECURSION_H_

#include <functional>
#include <type_traits>

// Recursion over deeply nested input, one policy for every recursive walk
// of the tree (the Go parser, printer and dump; the template parser,
// executor and printers). Nesting is not capped to fit the stack: each
// recursion point counts its depth and goes through RunNested (or Nested,
// which does the counting). Shallow calls go straight on. From
// kUncheckedDepth levels on, the point compares its frame with the limit
// of the calling thread's stack, and when less than kStackReserve is left
// it runs the next step on a fresh thread with a stack of kFreshStackSize
// bytes (base/fresh_stack.h) while the caller waits. The work stays
// sequential, and an exception the step throws is rethrown in the caller.
namespace base {

// Recursion depths below this go on without a look at the stack.
inline constexpr int kUncheckedDepth = 64;
// Headroom kept below each recursion point: enough for the deepest run of
// frames between two checks, calls into user code included.
inline constexpr size_t kStackReserve = size_t{512} << 10;
// Bytes of stack a fresh thread gets. AddressSanitizer cannot unwind an
// exception through more than 64 MiB of used stack, so keep below that.
inline constexpr size_t kFreshStackSize = size_t{32} << 20;

// Thrown when a step needs a fresh stack and no thread can be started for
// it. Not a std::exception, so that handlers of errors from user code let
// it pass to the walk's entry point: the Go parser and the template's
// parser and executor report it as an error; the printers and dumps, which
// have no error to give, let it end the process.
struct StackExhausted {};

// Whether the calling thread's stack has less than kStackReserve left
// below the caller. The thread's bounds are asked for once per thread.
bool StackLow();

// Runs `fn` to completion on a fresh stack; throws StackExhausted when no
// thread can be started for it.
void RunOnFreshStackOrThrow(const std::function<void()>& fn);

// RunNested's move to a fresh stack, out of line: its std::function would
// cost every caller a frame and registers.
template <typename F>
[[gnu::noinline]] auto RunOnFreshStackFor(F& body) -> decltype(body()) {
  if constexpr (std::is_void_v<decltype(body())>) {
    RunOnFreshStackOrThrow([&] { body(); });
  } else {
    decltype(body()) result{};
    RunOnFreshStackOrThrow([&] { result = body(); });
    return result;
  }
}

// body(), a step of a recursion `depth` levels deep: on this stack, or on
// a fresh one when this one is low.
template <typename F>
auto RunNested(int depth, F&& body) -> decltype(body()) {
  if (depth < kUncheckedDepth || !StackLow()) [[likely]] return body();
  return RunOnFreshStackFor(body);
}

// RunNested with one more level counted in `depth` for the time of body().
template <typename F>
auto Nested(int& depth, F&& body) -> decltype(body()) {
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{++depth};
  return RunNested(depth, body);
}

}  // namespace base

#endif  // QUILLON_BASE_DEEP_RECURSION_H_
