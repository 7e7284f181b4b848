/*
 * Removes empty functions before replacing the whole list, because calling an empty std::function
 * throws std::bad_function_call.
 */
#include "runtime/entry/init_list.h"

#include <utility>

namespace gdnative {

constinit std::vector<NativeScriptInitFunc> nativeScriptInitFuncs;

void SetNativeScriptInit(std::vector<NativeScriptInitFunc> funcs) {
  std::erase_if(funcs, [](const NativeScriptInitFunc& f) { return !f; });
  nativeScriptInitFuncs = std::move(funcs);
}

}  // namespace gdnative
