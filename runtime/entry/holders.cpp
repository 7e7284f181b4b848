#include "runtime/entry/holders.h"

#include <cstdio>
#include <cstdlib>

namespace quillon::runtime {

constinit GDNativeHolder gdnative_holder;
constinit NativeScriptHolder nativescript_holder;

void CheckInit() {
  if (gdnative_holder.IsInitialized()) return;
  // A fatal error that nothing may catch: an exception would have to unwind
  // through the engine's C frames, so the process ends here instead.
  std::fprintf(stderr, "%s\n", kNotInitializedMessage);
  std::fflush(stderr);
  std::abort();
}

}  // namespace quillon::runtime
