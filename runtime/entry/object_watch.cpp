#include "runtime/entry/object_watch.h"

#include <cstddef>
#include <new>
#include <thread>

#include "runtime/engine/nativescript_1_1.h"
#include "runtime/entry/core_tables.h"
#include "runtime/entry/holders.h"

namespace quillon::runtime {
namespace {

// A cell and, while no object has it, the next free one.
struct Cell {
  std::atomic<int64_t> id{0};
  Cell* next_free = nullptr;
};

// The cells: taken from the free list, or else from the newest block. No
// cell is ever freed, and nothing here has a destructor to run at exit, so
// a binding's load of a stale cell is never a load of freed memory. A cell
// changes hands once per object, so a spin lock (which, unlike a mutex on
// every platform, is constant-initialised) guards the list.
class CellPool {
 public:
  Cell* Take() {
    Lock lock(busy_);
    if (free_ != nullptr) {
      Cell* cell = free_;
      free_ = cell->next_free;
      cell->next_free = nullptr;
      return cell;
    }
    if (block_used_ == kBlockCells) {
      block_ = new (std::nothrow) Cell[kBlockCells];
      if (block_ == nullptr) return nullptr;
      block_used_ = 0;
    }
    return &block_[block_used_++];
  }

  void Give(Cell* cell) {
    Lock lock(busy_);
    cell->next_free = free_;
    free_ = cell;
  }

 private:
  class Lock {
   public:
    explicit Lock(std::atomic_flag& flag) : flag_(flag) {
      while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Lock() { flag_.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    std::atomic_flag& flag_;
  };

  static constexpr size_t kBlockCells = 1024;
  std::atomic_flag busy_;
  Cell* free_ = nullptr;
  Cell* block_ = nullptr;
  size_t block_used_ = kBlockCells;
};

constinit CellPool pool;

// The 1.1 table and the index the engine gave the registration; written by
// StartObjectWatch and StopObjectWatch, which the engine calls before and
// after every other call into the library.
constinit std::atomic<const godot_gdnative_ext_nativescript_1_1_api_struct*> watch_table{nullptr};
constinit std::atomic<int> watch_index{-1};
constinit std::atomic<godot_method_bind*> instance_id_bind{nullptr};
// Whether a cell handed back goes to a later object. Not while
// unregistering: the engine may keep its objects' pointers to the cells it
// hands back then, and give them out again should the library register
// anew.
constinit std::atomic<bool> recycle{false};
// The engine's own bookkeeping of per-object data is not safe from several
// threads at once, so cells are made and looked up on the thread that ran
// godot_nativescript_init only, and never for a reference-counted object,
// which any thread may destroy. The class tag of Reference, and the core
// 1.2 functions that tell whether an object is one.
constinit thread_local bool on_main_thread = false;
using ClassTagOf = void* (*)(const godot_string_name*);
using CastTo = godot_object* (*)(const godot_object*, void*);
constinit CastTo cast_to = nullptr;
constinit void* reference_tag = nullptr;

// Finds cast_to and Reference's tag in the core 1.2 table:
// godot_get_class_tag is its sixteenth function, godot_object_cast_to its
// seventeenth.
bool FindReferenceTest(const godot_gdnative_core_api_struct* api) {
  constexpr size_t kGetClassTag = 15;
  constexpr size_t kObjectCastTo = 16;
  void* const* functions = CoreTableFunctions(api, 2);
  if (functions == nullptr) return false;
  const auto tag_of = reinterpret_cast<ClassTagOf>(functions[kGetClassTag]);
  cast_to = reinterpret_cast<CastTo>(functions[kObjectCastTo]);
  if (tag_of == nullptr || cast_to == nullptr) return false;
  godot_string_name name;
  api->godot_string_name_new_data(&name, "Reference");
  reference_tag = tag_of(&name);
  api->godot_string_name_destroy(&name);
  return reference_tag != nullptr;
}

const godot_gdnative_ext_nativescript_1_1_api_struct* FindTable() {
  const godot_gdnative_ext_nativescript_api_struct* api = nativescript_holder.api;
  if (api == nullptr) return nullptr;
  for (const godot_gdnative_api_struct* t = api->next; t != nullptr; t = t->next) {
    if (t->type == GDNATIVE_EXT_NATIVESCRIPT && t->version.major == 1 && t->version.minor == 1) {
      return reinterpret_cast<const godot_gdnative_ext_nativescript_1_1_api_struct*>(t);
    }
  }
  return nullptr;
}

void* AllocCell(void*, const void*, godot_object* object) {
  const godot_gdnative_core_api_struct* api = gdnative_holder.api;
  godot_method_bind* bind = instance_id_bind.load(std::memory_order_acquire);
  if (api == nullptr || bind == nullptr || object == nullptr) return nullptr;
  int64_t id = 0;
  api->godot_method_bind_ptrcall(bind, object, nullptr, &id);
  if (id == 0) return nullptr;
  Cell* cell = pool.Take();
  if (cell == nullptr) return nullptr;  // the engine asks again next time
  cell->id.store(id, std::memory_order_release);
  return cell;
}

void FreeCell(void*, void* binding) {
  if (binding == nullptr) return;
  Cell* cell = static_cast<Cell*>(binding);
  cell->id.store(0, std::memory_order_release);
  if (recycle.load(std::memory_order_acquire)) pool.Give(cell);
}

void ReferenceGained(void*, godot_object*) {}

godot_bool ReferenceLost(void*, godot_object*) { return true; }

}  // namespace

void StartObjectWatch() {
  if (watch_table.load(std::memory_order_acquire) != nullptr) return;
  const godot_gdnative_core_api_struct* api = gdnative_holder.api;
  const godot_gdnative_ext_nativescript_1_1_api_struct* table = FindTable();
  if (api == nullptr || table == nullptr) return;
  godot_method_bind* bind = api->godot_method_bind_get_method("Object", "get_instance_id");
  if (bind == nullptr || !FindReferenceTest(api)) return;
  on_main_thread = true;
  instance_id_bind.store(bind, std::memory_order_release);

  godot_instance_binding_functions functions{};
  functions.alloc_instance_binding_data = AllocCell;
  functions.free_instance_binding_data = FreeCell;
  functions.refcount_incremented_instance_binding = ReferenceGained;
  functions.refcount_decremented_instance_binding = ReferenceLost;
  const int index = table->godot_nativescript_register_instance_binding_data_functions(functions);
  if (index < 0) return;
  watch_index.store(index, std::memory_order_relaxed);
  recycle.store(true, std::memory_order_release);
  watch_table.store(table, std::memory_order_release);
}

void StopObjectWatch() {
  const godot_gdnative_ext_nativescript_1_1_api_struct* table =
      watch_table.exchange(nullptr, std::memory_order_acq_rel);
  if (table == nullptr) return;
  recycle.store(false, std::memory_order_release);
  table->godot_nativescript_unregister_instance_binding_data_functions(watch_index.load(std::memory_order_relaxed));
  watch_index.store(-1, std::memory_order_relaxed);
}

const std::atomic<int64_t>* WatchObject(godot_object* object) {
  const godot_gdnative_ext_nativescript_1_1_api_struct* table = watch_table.load(std::memory_order_acquire);
  if (table == nullptr || object == nullptr || !on_main_thread) return nullptr;
  if (cast_to(object, reference_tag) != nullptr) return nullptr;
  void* binding =
      table->godot_nativescript_get_instance_binding_data(watch_index.load(std::memory_order_relaxed), object);
  if (binding == nullptr) return nullptr;
  const std::atomic<int64_t>* cell = &static_cast<Cell*>(binding)->id;
  // A cell handed back at an earlier unregistration is never cleared again.
  return cell->load(std::memory_order_acquire) == 0 ? nullptr : cell;
}

}  // namespace quillon::runtime
