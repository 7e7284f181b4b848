// The object watch against a fake engine whose NativeScript 1.1 table keeps
// per-object binding data as the engine does: made on the first request,
// handed back when the object is destroyed and at unregistration.
#include "runtime/entry/object_watch.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/engine/nativescript_1_1.h"
#include "runtime/engine/testing/fake_engine.h"
#include "runtime/entry/entry_points.h"
#include "runtime/entry/init_list.h"
#include "runtime/entry/library_api.h"
#include "runtime/log/line_logger.h"
#include "runtime/util/testing/fake_values.h"

namespace quillon::runtime {
namespace {

using quillon::runtime::testing::FakeEngine;
using quillon::runtime::testing::FakeValues;

// An engine object of the fake: its instance ID, and whether it is
// reference-counted.
struct FakeObject {
  int64_t id;
  bool counted = false;
};

int reference_tag;

void* ClassTag(const godot_string_name*) { return &reference_tag; }

godot_object* CastTo(const godot_object* object, void* tag) {
  const auto* o = reinterpret_cast<const FakeObject*>(object);
  return tag == &reference_tag && o->counted ? const_cast<godot_object*>(object) : nullptr;
}

// The core 1.2 table as far as the watch reads it.
struct Core12 {
  godot_gdnative_api_struct header;
  void* functions[18];
};

// The fake's binding registrations and each object's binding data. As in
// the engine, unregistering hands every binding back but leaves the
// objects' pointers in place, and a new registration takes the first free
// index.
struct Bindings {
  std::vector<godot_instance_binding_functions> functions;
  std::vector<bool> registered;
  std::map<std::pair<int, godot_object*>, void*> data;

  void Destroy(godot_object* object) {
    for (auto it = data.begin(); it != data.end();) {
      if (it->first.second == object) {
        if (registered[it->first.first]) {
          functions[it->first.first].free_instance_binding_data(functions[it->first.first].data, it->second);
        }
        it = data.erase(it);
      } else {
        ++it;
      }
    }
  }
};

Bindings* bindings = nullptr;

int Register(godot_instance_binding_functions f) {
  for (size_t i = 0; i < bindings->registered.size(); i++) {
    if (!bindings->registered[i]) {
      bindings->functions[i] = f;
      bindings->registered[i] = true;
      return static_cast<int>(i);
    }
  }
  bindings->functions.push_back(f);
  bindings->registered.push_back(true);
  return static_cast<int>(bindings->functions.size() - 1);
}

void Unregister(int index) {
  for (auto& [key, value] : bindings->data) {
    if (key.first == index) bindings->functions[index].free_instance_binding_data(bindings->functions[index].data, value);
  }
  bindings->registered[index] = false;
}

void* GetBinding(int index, godot_object* object) {
  void*& slot = bindings->data[{index, object}];
  if (slot == nullptr) {
    slot = bindings->functions[index].alloc_instance_binding_data(bindings->functions[index].data, nullptr, object);
  }
  return slot;
}

godot_method_bind* GetMethod(const char*, const char*) {
  static int bind;
  return reinterpret_cast<godot_method_bind*>(&bind);
}

void Ptrcall(godot_method_bind*, godot_object* object, const void**, void* result) {
  *static_cast<int64_t*>(result) = reinterpret_cast<FakeObject*>(object)->id;
}

class ObjectWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bindings = &bindings_;
    table_.type = GDNATIVE_EXT_NATIVESCRIPT;
    table_.version = {1, 1};
    table_.godot_nativescript_register_instance_binding_data_functions = Register;
    table_.godot_nativescript_unregister_instance_binding_data_functions = Unregister;
    table_.godot_nativescript_get_instance_binding_data = GetBinding;
    engine_.nativescript().next = reinterpret_cast<const godot_gdnative_api_struct*>(&table_);
    core12_.header.type = GDNATIVE_CORE;
    core12_.header.version = {1, 2};
    core12_.functions[15] = reinterpret_cast<void*>(ClassTag);
    core12_.functions[16] = reinterpret_cast<void*>(CastTo);
    engine_.core().next = &core12_.header;
    engine_.core().godot_method_bind_get_method = GetMethod;
    engine_.core().godot_method_bind_ptrcall = Ptrcall;
    SetNativeScriptInit({[] {}});
  }

  void TearDown() override {
    godot_nativescript_terminate(nullptr);
    godot_gdnative_terminate(nullptr);
    SetNativeScriptInit({});
    log::standard_logger.SetOutput(nullptr);
    bindings = nullptr;
  }

  void Start() {
    godot_gdnative_init(engine_.init_options());
    godot_nativescript_init(&handle_);
  }

  godot_object* Make(int64_t id, bool counted = false) {
    objects_.push_back(std::make_unique<FakeObject>(FakeObject{id, counted}));
    return reinterpret_cast<godot_object*>(objects_.back().get());
  }

  static int64_t Load(const quillon_object_watch& w) { return __atomic_load_n(w.live_id, __ATOMIC_ACQUIRE); }

  FakeEngine engine_;
  FakeValues values_{engine_};
  godot_gdnative_ext_nativescript_1_1_api_struct table_{};
  Core12 core12_{};
  Bindings bindings_;
  std::vector<std::unique_ptr<FakeObject>> objects_;
  int handle_ = 0;
};

TEST_F(ObjectWatchTest, CellHoldsTheIdUntilTheObjectGoesAndIsThenReusedUnderAnotherId) {
  Start();
  godot_object* a = Make(101);
  const quillon_object_watch first = quillon_watch_object(a);
  ASSERT_NE(first.live_id, nullptr);
  EXPECT_EQ(first.id, 101);
  EXPECT_EQ(Load(first), 101);
  EXPECT_EQ(quillon_watch_object(a).live_id, first.live_id);  // one cell per object

  bindings_.Destroy(a);
  EXPECT_EQ(Load(first), 0);

  godot_object* b = Make(202);
  const quillon_object_watch second = quillon_watch_object(b);
  EXPECT_EQ(second.live_id, first.live_id);  // handed on
  EXPECT_EQ(second.id, 202);
  EXPECT_NE(Load(first), first.id);  // the first object's holder still sees it gone
}

TEST_F(ObjectWatchTest, NoCellOffTheMainThreadOrForAReference) {
  Start();
  EXPECT_EQ(quillon_watch_object(Make(5, true)).live_id, nullptr);
  godot_object* node = Make(6);
  quillon_object_watch elsewhere{};
  std::thread([&] { elsewhere = quillon_watch_object(node); }).join();
  EXPECT_EQ(elsewhere.live_id, nullptr);
  EXPECT_TRUE(bindings_.data.empty());  // the engine was not asked
  EXPECT_NE(quillon_watch_object(node).live_id, nullptr);
}

TEST_F(ObjectWatchTest, NothingToWatchWithoutTheTableOrAnObject) {
  engine_.nativescript().next = nullptr;
  Start();
  const quillon_object_watch w = quillon_watch_object(Make(7));
  EXPECT_EQ(w.live_id, nullptr);
  EXPECT_EQ(w.id, 0);
  EXPECT_EQ(bindings_.functions.size(), 0u);

  godot_nativescript_terminate(nullptr);
  engine_.nativescript().next = reinterpret_cast<const godot_gdnative_api_struct*>(&table_);
  godot_nativescript_init(&handle_);
  EXPECT_EQ(quillon_watch_object(nullptr).live_id, nullptr);
}

TEST_F(ObjectWatchTest, TerminateClearsEveryCellAndARestartNeverSharesOne) {
  Start();
  godot_object* kept = Make(11);
  const quillon_object_watch before = quillon_watch_object(kept);
  ASSERT_NE(before.live_id, nullptr);

  godot_nativescript_terminate(nullptr);
  EXPECT_EQ(Load(before), 0);
  EXPECT_EQ(quillon_watch_object(kept).live_id, nullptr);

  // Registered again at the same index, the engine hands back the old cell
  // it kept for the object: it stays cleared, and is given to no other.
  godot_nativescript_init(&handle_);
  EXPECT_EQ(quillon_watch_object(kept).live_id, nullptr);
  const quillon_object_watch fresh = quillon_watch_object(Make(12));
  ASSERT_NE(fresh.live_id, nullptr);
  EXPECT_NE(fresh.live_id, before.live_id);
  EXPECT_EQ(fresh.id, 12);
}

}  // namespace
}  // namespace quillon::runtime
