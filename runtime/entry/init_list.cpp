#include "runtime/entry/init_list.h"

#include <utility>

namespace quillon::runtime {

constinit std::vector<NativeScriptInitFunc> nativescript_init_funcs;

void SetNativeScriptInit(std::vector<NativeScriptInitFunc> funcs) {
  std::erase_if(funcs, [](const NativeScriptInitFunc& f) { return !f; });
  nativescript_init_funcs = std::move(funcs);
}

}  // namespace quillon::runtime
