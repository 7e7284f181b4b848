// The cost a forwarder adds to a call into the engine: the same trivial
// engine function called through its slot directly and through the
// forwarder, for a result in registers (vector3, 12 bytes) and one returned
// in memory (transform, 48 bytes).
#include <benchmark/benchmark.h>

#include "runtime/engine/forwarders.h"

namespace {

godot_vector3 Cross(const godot_vector3* a, const godot_vector3*) { return *a; }
godot_transform Rotated(const godot_transform* self, const godot_vector3*, godot_real) { return *self; }

godot_gdnative_core_api_struct MakeTable() {
  godot_gdnative_core_api_struct table{};
  table.godot_vector3_cross = Cross;
  table.godot_transform_rotated = Rotated;
  return table;
}

// The table lives behind a pointer the compiler cannot see through, as the
// engine's does.
const godot_gdnative_core_api_struct* Table() {
  static godot_gdnative_core_api_struct table = MakeTable();
  const godot_gdnative_core_api_struct* p = &table;
  benchmark::DoNotOptimize(p);
  return p;
}

void BM_Vector3CrossThroughSlot(benchmark::State& state) {
  const godot_gdnative_core_api_struct* api = Table();
  godot_vector3 a{}, b{};
  for (auto _ : state) benchmark::DoNotOptimize(api->godot_vector3_cross(&a, &b));
}
BENCHMARK(BM_Vector3CrossThroughSlot);

void BM_Vector3CrossThroughForwarder(benchmark::State& state) {
  const godot_gdnative_core_api_struct* api = Table();
  godot_vector3 a{}, b{};
  for (auto _ : state) benchmark::DoNotOptimize(go_godot_vector3_cross(api, &a, &b));
}
BENCHMARK(BM_Vector3CrossThroughForwarder);

void BM_TransformRotatedThroughSlot(benchmark::State& state) {
  const godot_gdnative_core_api_struct* api = Table();
  godot_transform t{};
  godot_vector3 axis{};
  for (auto _ : state) benchmark::DoNotOptimize(api->godot_transform_rotated(&t, &axis, 0.5f));
}
BENCHMARK(BM_TransformRotatedThroughSlot);

void BM_TransformRotatedThroughForwarder(benchmark::State& state) {
  const godot_gdnative_core_api_struct* api = Table();
  godot_transform t{};
  godot_vector3 axis{};
  for (auto _ : state) benchmark::DoNotOptimize(go_godot_transform_rotated(api, &t, &axis, 0.5f));
}
BENCHMARK(BM_TransformRotatedThroughForwarder);

}  // namespace

BENCHMARK_MAIN();
