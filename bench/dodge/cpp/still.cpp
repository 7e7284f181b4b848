// An enemy whose step does nothing, in C++ through libquillon's
// ClassBuilder: a frame of many of them costs what the engine's own
// NativeScript dispatch costs, the floor under the Go class Still.
#include <quillon/quillon.hpp>

namespace {

class CppStill {
 public:
  explicit CppStill(quillon::Object) {}
  void PhysicsProcess(double) {}
};

void RegisterCppStill() {
  quillon::ClassBuilder<CppStill>("CppStill", "RigidBody2D").Method<&CppStill::PhysicsProcess>("_physics_process");
}

[[maybe_unused]] const bool registered = quillon::SetNativeScriptInit({&RegisterCppStill});

}  // namespace
