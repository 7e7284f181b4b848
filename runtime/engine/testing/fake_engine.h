// A fake of the engine's API tables for unit tests.
//
// Every slot of the core table and of the six extension tables starts as a
// stub that records the call (the engine function's name and the bytes of
// each argument) and returns the canned result for its return type. A test
// that needs real behaviour from a slot assigns its own function to it, for
// example fake.core().godot_print = &MyPrint. The stubs are generated from
// the same description files as the tables and the forwarders.
//
// The stubs are plain C function pointers without a context argument, so they
// reach the fake through a process-wide pointer: only one FakeEngine may be
// alive at a time, and a stub called while none is alive aborts.
#ifndef QUILLON_RUNTIME_ENGINE_TESTING_FAKE_ENGINE_H_
#define QUILLON_RUNTIME_ENGINE_TESTING_FAKE_ENGINE_H_

#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "runtime/engine/godot_api.h"

namespace quillon::runtime::testing {

using Bytes = std::vector<unsigned char>;

// The bytes of a value, as a stub or a forwarder sees them.
template <class T>
Bytes BytesOf(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  Bytes bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

// One call that reached a stub.
struct FakeCall {
  std::string function;     // the engine function's name, "godot_print"
  std::vector<Bytes> args;  // each argument's bytes, in order

  // Argument i read back as a T; aborts when the sizes differ.
  template <class T>
  T Arg(size_t i) const {
    static_assert(std::is_trivially_copyable_v<T>);
    CheckArg(i, sizeof(T));
    T value;
    std::memcpy(&value, args[i].data(), sizeof(T));
    return value;
  }

 private:
  void CheckArg(size_t i, size_t size) const;
};

class FakeEngine {
 public:
  // Fills every table with stubs and links them the way the engine does:
  // core.extensions holds the six extension tables (nativescript first),
  // and init_options().api_struct is the core table. Aborts when another
  // FakeEngine is alive.
  FakeEngine();
  ~FakeEngine();
  FakeEngine(const FakeEngine&) = delete;
  FakeEngine& operator=(const FakeEngine&) = delete;

  godot_gdnative_core_api_struct& core() { return core_; }
  godot_gdnative_ext_nativescript_api_struct& nativescript() { return nativescript_; }
  godot_gdnative_ext_android_api_struct& android() { return android_; }
  godot_gdnative_ext_arvr_api_struct& arvr() { return arvr_; }
  godot_gdnative_ext_net_api_struct& net() { return net_; }
  godot_gdnative_ext_pluginscript_api_struct& pluginscript() { return pluginscript_; }
  godot_gdnative_ext_videodecoder_api_struct& videodecoder() { return videodecoder_; }
  // The table of the given struct type, for code generated per table.
  template <class Table>
  Table& table();

  godot_gdnative_init_options* init_options() { return &init_options_; }

  // The calls the stubs have seen, oldest first.
  const std::vector<FakeCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // From now on every stub returning a T returns value. Until then a stub
  // returns a value-initialised T.
  template <class T>
  void SetResult(const T& value) {
    results_[std::type_index(typeid(T))] = BytesOf(value);
  }
  template <class T>
  T Result() const {
    T value{};
    auto it = results_.find(std::type_index(typeid(T)));
    if (it != results_.end()) std::memcpy(&value, it->second.data(), sizeof(T));
    return value;
  }

  // The live fake, for the stubs; aborts when there is none.
  static FakeEngine& Current();

  void Record(const char* function, std::vector<Bytes> args) { calls_.push_back({function, std::move(args)}); }

 private:
  godot_gdnative_core_api_struct core_{};
  godot_gdnative_ext_nativescript_api_struct nativescript_{};
  godot_gdnative_ext_android_api_struct android_{};
  godot_gdnative_ext_arvr_api_struct arvr_{};
  godot_gdnative_ext_net_api_struct net_{};
  godot_gdnative_ext_pluginscript_api_struct pluginscript_{};
  godot_gdnative_ext_videodecoder_api_struct videodecoder_{};
  const godot_gdnative_api_struct* extensions_[6]{};
  godot_gdnative_init_options init_options_{};
  std::vector<FakeCall> calls_;
  std::map<std::type_index, Bytes> results_;
};

template <class Table>
Table& FakeEngine::table() {
  if constexpr (std::is_same_v<Table, godot_gdnative_core_api_struct>) {
    return core_;
  } else if constexpr (std::is_same_v<Table, godot_gdnative_ext_nativescript_api_struct>) {
    return nativescript_;
  } else if constexpr (std::is_same_v<Table, godot_gdnative_ext_android_api_struct>) {
    return android_;
  } else if constexpr (std::is_same_v<Table, godot_gdnative_ext_arvr_api_struct>) {
    return arvr_;
  } else if constexpr (std::is_same_v<Table, godot_gdnative_ext_net_api_struct>) {
    return net_;
  } else if constexpr (std::is_same_v<Table, godot_gdnative_ext_pluginscript_api_struct>) {
    return pluginscript_;
  } else {
    static_assert(std::is_same_v<Table, godot_gdnative_ext_videodecoder_api_struct>, "not an engine API table");
    return videodecoder_;
  }
}

}  // namespace quillon::runtime::testing

#endif  // QUILLON_RUNTIME_ENGINE_TESTING_FAKE_ENGINE_H_
