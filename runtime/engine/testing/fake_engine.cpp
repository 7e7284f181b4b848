/*
 * Fills the fake's tables with captureless lambdas generated from tables.def, each passing its
 * engine name and arguments to one shared stub body. That body finds the live fake through a
 * process-wide pointer, which the constructor sets and the destructor clears, stores the arguments
 * as bytes and looks up the canned result by return type. A test must therefore build the fake
 * before any stub runs, and destroy it before building the next one.
 */
#include "runtime/engine/testing/fake_engine.h"

#include <cstdio>
#include <cstdlib>

namespace quillon::runtime::testing {
namespace {

FakeEngine* current = nullptr;

// Aborts rather than throws, so a misuse cannot vanish in the exception barrier of an entry point.
[[noreturn]] void Die(const char* message) {
  std::fprintf(stderr, "fake engine: %s\n", message);
  std::abort();
}

// The body of every stub: record the call, return the canned result.
template <class R, class... A>
R Stub(const char* function, A... args) {
  FakeEngine& engine = FakeEngine::Current();
  engine.Record(function, {BytesOf(args)...});
  if constexpr (!std::is_void_v<R>) return engine.Result<R>();
}

template <class Table>
void FillHeader(Table& table, unsigned int type, unsigned int minor) {
  table.type = type;
  table.version = {1, minor};
  // With next null, a search along a fake table's chain finds no newer version, so
  // CoreTableFunctions returns null unless a test links one.
  table.next = nullptr;
}

}  // namespace

void FakeCall::CheckArg(size_t i, size_t size) const {
  // The range check must come first, because the size check reads args[i].
  if (i >= args.size()) Die("argument index out of range");
  if (args[i].size() != size) Die("argument read with the wrong size");
}

FakeEngine::FakeEngine() {
  if (current != nullptr) Die("only one FakeEngine may be alive at a time");
  current = this;

#define QUILLON_API_FN(ret, name, ...)                                              \
  table<QUILLON_API_TABLE>().godot_##name = [](QUILLON_API_PARAMS(__VA_ARGS__)) -> ret { \
    return Stub<ret>("godot_" #name, QUILLON_API_ARGS(__VA_ARGS__));                \
  };
#define QUILLON_API_FN0(ret, name) \
  table<QUILLON_API_TABLE>().godot_##name = []() -> ret { return Stub<ret>("godot_" #name); };
#include "runtime/engine/api/tables.def"
#undef QUILLON_API_FN
#undef QUILLON_API_FN0

  FillHeader(core_, GDNATIVE_CORE, 0);
  FillHeader(nativescript_, GDNATIVE_EXT_NATIVESCRIPT, 0);
  FillHeader(android_, GDNATIVE_EXT_ANDROID, 0);
  FillHeader(arvr_, GDNATIVE_EXT_ARVR, 1);
  FillHeader(net_, GDNATIVE_EXT_NET, 1);
  FillHeader(pluginscript_, GDNATIVE_EXT_PLUGINSCRIPT, 0);
  FillHeader(videodecoder_, GDNATIVE_EXT_VIDEODECODER, 0);
  extensions_[0] = reinterpret_cast<const godot_gdnative_api_struct*>(&nativescript_);
  extensions_[1] = reinterpret_cast<const godot_gdnative_api_struct*>(&android_);
  extensions_[2] = reinterpret_cast<const godot_gdnative_api_struct*>(&arvr_);
  extensions_[3] = reinterpret_cast<const godot_gdnative_api_struct*>(&net_);
  extensions_[4] = reinterpret_cast<const godot_gdnative_api_struct*>(&pluginscript_);
  extensions_[5] = reinterpret_cast<const godot_gdnative_api_struct*>(&videodecoder_);
  core_.num_extensions = 6;
  core_.extensions = extensions_;
  init_options_.api_struct = &core_;
}

FakeEngine::~FakeEngine() { current = nullptr; }

FakeEngine& FakeEngine::Current() {
  if (current == nullptr) Die("a stub was called with no FakeEngine alive");
  return *current;
}

}  // namespace quillon::runtime::testing
