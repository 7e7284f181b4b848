#ifndef QUILLON_GOSYNTAX_DEEP_STACK_H_
#define QUILLON_GOSYNTAX_DEEP_STACK_H_

#include <functional>
#include <type_traits>
#include <utility>

namespace gosyntax {

// Recursion over deeply nested input without overflowing the stack: the
// recursive functions of the parser, printer and dump count their depth;
// at kFirstHop levels, and every kHopInterval levels after that, they go
// on on a fresh thread with a large stack while the caller waits. The
// first hop comes early, so that callers on small stacks are safe; input
// nesting is limited elsewhere (the parser refuses more than Go allows),
// so only a few threads ever wait.
constexpr int kFirstHop = 256;
constexpr int kHopInterval = 32768;

// Runs `fn` to completion on a new thread with a large stack and waits for
// it; an exception that `fn` throws is rethrown in the caller.
void RunOnFreshStack(const std::function<void()>& fn);

// Counts one level of recursion in `depth` around `body()`, moving to a
// fresh stack when the depth reaches a multiple of kHopInterval.
template <typename F>
auto Nested(int& depth, F&& body) -> decltype(body());

// Nested's hop, out of line: its std::function would cost every caller a
// frame and registers.
template <typename F>
[[gnu::noinline]] auto NestedOnFreshStack(F& body) -> decltype(body()) {
  if constexpr (std::is_void_v<decltype(body())>) {
    RunOnFreshStack([&] { body(); });
  } else {
    decltype(body()) result{};
    RunOnFreshStack([&] { result = body(); });
    return result;
  }
}

template <typename F>
auto Nested(int& depth, F&& body) -> decltype(body()) {
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{++depth};
  if (depth < kFirstHop || (depth - kFirstHop) % kHopInterval != 0) [[likely]] return body();
  return NestedOnFreshStack(body);
}

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_DEEP_STACK_H_
