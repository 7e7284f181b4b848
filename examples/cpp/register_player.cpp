// Hands the class to the engine: the registration function, and the init
// list entry that makes godot_nativescript_init run it.
#include "examples/cpp/player.h"

namespace {

void RegisterPlayer() {
  quillon::ClassBuilder<Player>("Player", "Node2D")
      .Method<&Player::Health>("get_health")
      .Method<&Player::Add>("add")
      .Method<&Player::Scale>("scale")
      .Method<&Player::Greet>("greet")
      .Method<&Player::Move>("move")
      .Method<&Player::Sum>("sum")
      .Method<&Player::SumCalls>("sum_calls")
      .Method<&Player::TakeDamage>("take_damage")
      .Method<&Player::Report>("report")
      .Method<&Player::LiveInstances>("live_instances")
      .Property<&Player::speed>("speed", {.hint = quillon::kPropertyHintRange, .hint_string = "0,100,0.5"})
      .Signal<int>("hit", {"damage"});
}

// Runs when the engine loads this library, before it calls any entry point;
// libquillon's init list is constant-initialised, so it is ready by then.
[[maybe_unused]] const bool registered = quillon::SetNativeScriptInit({&RegisterPlayer});

}  // namespace
