// A class that reports what libquillon's object watch gives for the objects
// a script hands it, so that test.gd can check the cells against the real
// engine: a node gets one, which the engine clears as it frees the node; a
// reference-counted object and a call from another thread get none.
#include <thread>

#include <quillon/quillon.h>
#include <quillon/quillon.hpp>

namespace {

godot_object* ObjectOf(const godot_variant* v) { return quillon_core_api()->godot_variant_as_object(v); }

class Watcher {
 public:
  // Whether the object has a cell, holding its instance ID.
  bool Watched(quillon::Arguments args) {
    if (args.size() != 2) return false;
    const quillon_object_watch w = quillon_watch_object(ObjectOf(args[0]));
    return w.live_id != nullptr && w.id == args.Get<int64_t>(1) && __atomic_load_n(w.live_id, __ATOMIC_ACQUIRE) == w.id;
  }

  // Whether the object has a cell when another thread asks.
  bool WatchedElsewhere(quillon::Arguments args) {
    if (args.size() != 1) return false;
    godot_object* object = ObjectOf(args[0]);
    bool watched = true;
    std::thread([&] { watched = quillon_watch_object(object).live_id != nullptr; }).join();
    return watched;
  }

  // Keeps the object's cell and ID.
  void Keep(quillon::Arguments args) {
    if (args.size() == 1) kept_ = quillon_watch_object(ObjectOf(args[0]));
  }

  // Whether the kept object's cell still holds its ID.
  bool KeptLives() const {
    return kept_.live_id != nullptr && __atomic_load_n(kept_.live_id, __ATOMIC_ACQUIRE) == kept_.id;
  }

 private:
  quillon_object_watch kept_{};
};

void RegisterWatcher() {
  quillon::ClassBuilder<Watcher>("Watcher", "Reference")
      .Method<&Watcher::Watched>("watched")
      .Method<&Watcher::WatchedElsewhere>("watched_elsewhere")
      .Method<&Watcher::Keep>("keep")
      .Method<&Watcher::KeptLives>("kept_lives");
}

[[maybe_unused]] const bool registered = quillon::SetNativeScriptInit({&RegisterWatcher});

}  // namespace
