// Nanoseconds per method call as the engine makes it: through the function
// pointer in a godot_instance_method record, with 0 and 3 arguments.
//
//   Direct          the record's callback reads a function pointer from
//                   method_data and calls it: what a binding that stores a
//                   pointer in method_data pays.
//   Gateway         the record's callback is cgo_gateway_method_func with
//                   the registry's copy of the method-data text; the
//                   registered MethodFunc does the same work as Direct's.
//   GatewayByText   the same, with method_data an equal text that is not
//                   the registry's copy (looked up by its bytes).
//   GatewayCApi     registered through quillon_register_method: a C
//                   callback returning its variant by value.
//   GatewayClassBuilder  a C++ member function int64(int64, int64, int64)
//                   registered with ClassBuilder, its arguments and result
//                   converted by the fake engine's variant functions.
//
// allocs_per_call counts calls of operator new (replaced below) and of
// malloc (wrapped by the linker for every object file of this executable,
// the bridge's included) made inside the timed loop, divided by the number
// of calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "runtime/engine/testing/fake_engine.h"
#include "runtime/entry/entry_points.h"
#include "runtime/entry/init_list.h"
#include "runtime/nativescript/callbacks.h"
#include "runtime/classes/class_builder.h"
#include "runtime/nativescript/registries.h"
#include "runtime/util/testing/fake_values.h"

extern "C" void* __real_malloc(size_t size);

namespace {

bool counting = false;
long allocations = 0;

}  // namespace

extern "C" void* __wrap_malloc(size_t size) {
  if (counting) allocations++;
  return __real_malloc(size);
}

void* operator new(size_t size) {
  if (counting) allocations++;
  if (void* p = __real_malloc(size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }  // NOLINT: pairs with the malloc above
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using quillon::runtime::nativescript::Object;
using quillon::runtime::nativescript::Variant;
using quillon::runtime::nativescript::VariantList;
using quillon::runtime::nativescript::ZStringView;
using quillon::runtime::testing::FakeEngine;
using quillon::runtime::testing::FakeValues;

godot_variant result_value;

// The work both kinds of method do: look at every argument, return a value.
inline void Touch(godot_variant* const* args, int count) {
  for (int i = 0; i < count; i++) benchmark::DoNotOptimize(args[i]);
}

// A binding that keeps a pointer to its method in method_data.
struct DirectBinding {
  godot_variant (*method)(godot_object*, void*, int, godot_variant**);
};

godot_variant DirectMethod(godot_object*, void*, int count, godot_variant** args) {
  Touch(args, count);
  return result_value;
}

godot_variant DirectCallback(godot_object* object, void* method_data, void* user_data, int count,
                             godot_variant** args) {
  return static_cast<DirectBinding*>(method_data)->method(object, user_data, count, args);
}

godot_variant CApiMethod(void*, godot_object*, const char*, const char*, int64_t count, godot_variant* const* args) {
  Touch(args, static_cast<int>(count));
  return result_value;
}

struct Adder {
  int64_t Add3(int64_t a, int64_t b, int64_t c) { return a + b + c; }
};

// The loaded bridge, registered once for every benchmark.
struct Bridge {
  FakeEngine engine;
  FakeValues values{engine};
  int handle = 0;
  godot_instance_method gateway{}, capi{}, class_builder{};
  char* adder_instance = nullptr;
  std::string foreign_text = "Bench.method";

  Bridge() {
    result_value = FakeValues::Int(7);
    quillon::runtime::SetNativeScriptInit({[] {}});
    godot_gdnative_init(engine.init_options());
    godot_nativescript_init(&handle);
    auto method = [](Object, ZStringView, ZStringView, intptr_t count, VariantList args) {
      Touch(args.pointers(), static_cast<int>(count));
      return Variant{&result_value};
    };
    gateway = {&cgo_gateway_method_func,
               const_cast<char*>(quillon::runtime::nativescript::method_funcs.Set("Bench.method", method)), nullptr};
    quillon_register_method("Bench", "capi", GODOT_METHOD_RPC_MODE_DISABLED, &CApiMethod, nullptr);
    capi = values.methods().back().method;
    quillon::ClassBuilder<Adder>("Adder", "Reference").Method<&Adder::Add3>("add3");
    class_builder = values.methods().back().method;
    const auto adder = values.classes().back();
    adder_instance = static_cast<char*>(adder.create.create_func(nullptr, adder.create.method_data));
  }
};

Bridge& TheBridge() {
  static Bridge* bridge = new Bridge;
  return *bridge;
}

// Runs the record's callback as the engine does, through a pointer the
// compiler cannot see through, and reports the allocations it made.
void Run(benchmark::State& state, godot_instance_method record, void* user_data) {
  const int count = static_cast<int>(state.range(0));
  godot_variant values[3] = {FakeValues::Int(1), FakeValues::Int(2), FakeValues::Int(3)};
  godot_variant* args[3] = {&values[0], &values[1], &values[2]};
  auto* call = record.method;
  benchmark::DoNotOptimize(call);
  allocations = 0;
  counting = true;
  for (auto _ : state) {
    godot_variant r = call(nullptr, record.method_data, user_data, count, args);
    benchmark::DoNotOptimize(r);
  }
  counting = false;
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The engine passes every callback of an instance the text its create
// function returned; the C++ layer's texts look like this one.
char instance_text[] = "55d0c0a8e2a0";

void BM_Direct(benchmark::State& state) {
  static DirectBinding binding{&DirectMethod};
  Run(state, {&DirectCallback, &binding, nullptr}, instance_text);
}
BENCHMARK(BM_Direct)->Arg(0)->Arg(3);

void BM_Gateway(benchmark::State& state) { Run(state, TheBridge().gateway, instance_text); }
BENCHMARK(BM_Gateway)->Arg(0)->Arg(3);

void BM_GatewayByText(benchmark::State& state) {
  godot_instance_method record = TheBridge().gateway;
  record.method_data = TheBridge().foreign_text.data();
  Run(state, record, instance_text);
}
BENCHMARK(BM_GatewayByText)->Arg(0)->Arg(3);

void BM_GatewayCApi(benchmark::State& state) { Run(state, TheBridge().capi, instance_text); }
BENCHMARK(BM_GatewayCApi)->Arg(0)->Arg(3);

void BM_GatewayClassBuilder(benchmark::State& state) {
  Run(state, TheBridge().class_builder, TheBridge().adder_instance);
}
BENCHMARK(BM_GatewayClassBuilder)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
