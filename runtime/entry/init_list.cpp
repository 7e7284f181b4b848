/*
 * Each change made here to the two callback lists passes through one filter for empty functions;
 * both element types are the same std::function, so the helpers serve either list.
 */
#include "runtime/entry/init_list.h"

#include <utility>

namespace quillon::runtime {

constinit std::vector<NativeScriptInitFunc> nativescript_init_funcs;
constinit std::vector<NativeScriptTerminateFunc> nativescript_terminate_funcs;

namespace {

// Calling an empty std::function throws std::bad_function_call. The order of the rest is kept: {a,
// empty, b} becomes {a, b}.
std::vector<std::function<void()>> WithoutEmpty(std::vector<std::function<void()>> funcs) {
  std::erase_if(funcs, [](const std::function<void()>& f) { return !f; });
  return funcs;
}

void Append(std::vector<std::function<void()>>& list, std::vector<std::function<void()>> funcs) {
  // The loop keeps the filtered temporary alive until it ends, so moving its elements out is
  // valid.
  for (std::function<void()>& f : WithoutEmpty(std::move(funcs))) list.push_back(std::move(f));
}

}  // namespace

void SetNativeScriptInit(std::vector<NativeScriptInitFunc> funcs) {
  nativescript_init_funcs = WithoutEmpty(std::move(funcs));
}

void AddNativeScriptInit(std::vector<NativeScriptInitFunc> funcs) { Append(nativescript_init_funcs, std::move(funcs)); }

void SetNativeScriptTerminate(std::vector<NativeScriptTerminateFunc> funcs) {
  nativescript_terminate_funcs = WithoutEmpty(std::move(funcs));
}

// With no funcs the list stays as it was, whereas SetNativeScriptTerminate would clear it.
void AddNativeScriptTerminate(std::vector<NativeScriptTerminateFunc> funcs) {
  Append(nativescript_terminate_funcs, std::move(funcs));
}

}  // namespace quillon::runtime
