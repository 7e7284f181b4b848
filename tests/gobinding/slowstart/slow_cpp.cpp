// A C++ class in the same library as the Go classes: both languages add to
// libquillon's init and terminate lists, so both are registered, whichever
// of their load-time initialisers runs first.
#include <quillon/quillon.hpp>

namespace {

class SlowCpp {
 public:
  int Twice(int a) { return 2 * a; }
};

void RegisterSlowCpp() { quillon::ClassBuilder<SlowCpp>("SlowCpp", "Reference").Method<&SlowCpp::Twice>("twice"); }

void SayGoodbye() { quillon::Println("slowstart: the C++ terminate function ran"); }

[[maybe_unused]] const bool registered = quillon::SetNativeScriptInit({&RegisterSlowCpp});
[[maybe_unused]] const bool released = quillon::SetNativeScriptTerminate({&SayGoodbye});

}  // namespace
