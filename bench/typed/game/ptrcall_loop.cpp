// The C++ side of the benchmark: get_position through the method bind, as
// a C++ GDNative class calls it.
#include <chrono>
#include <cstdint>

#include <quillon/engine/forwarders.h>
#include <quillon/entry/library_api.h>

// libquillon is linked by package gdnative; the references here are weak,
// so that cgo's link check of this package alone needs no library.
#pragma weak quillon_core_api
#pragma weak go_godot_method_bind_get_method
#pragma weak go_godot_method_bind_ptrcall

extern "C" double quillon_bench_cpp_ptrcall(void *node, int64_t n) {
  const godot_gdnative_core_api_struct *api = quillon_core_api();
  godot_method_bind *bind = go_godot_method_bind_get_method(api, "Node2D", "get_position");
  godot_vector2 position{};
  volatile float sink = 0;
  auto start = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < n; ++i) {
    go_godot_method_bind_ptrcall(api, bind, node, nullptr, &position);
    sink = sink + static_cast<float>(position._opaque[0]);
  }
  auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  return ns / static_cast<double>(n);
}
