// The newer core tables: the core API table's chain of later versions
// (next) holds the 1.1 and 1.2 tables, whose function pointers follow the
// common header, in the engine's order.
#ifndef QUILLON_RUNTIME_ENTRY_CORE_TABLES_H_
#define QUILLON_RUNTIME_ENTRY_CORE_TABLES_H_

#include "runtime/engine/godot_api.h"

namespace quillon::runtime {

// The function pointers of the core table of version 1.minor along api's
// chain, or null when the engine has no such table.
inline void* const* CoreTableFunctions(const godot_gdnative_core_api_struct* api, unsigned minor) {
  for (const godot_gdnative_api_struct* t = api->next; t != nullptr; t = t->next) {
    if (t->version.major == 1 && t->version.minor == minor) {
      return reinterpret_cast<void* const*>(reinterpret_cast<const char*>(t) + QUILLON_API_HEADER_SIZE);
    }
  }
  return nullptr;
}

}  // namespace quillon::runtime

#endif  // QUILLON_RUNTIME_ENTRY_CORE_TABLES_H_
