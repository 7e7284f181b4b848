/*
 * Writes an object's address as its text, and releases a variant's engine value when there is both
 * a value and a core table to release it with.
 */
#include "runtime/engine/forwarders.h"
#include "runtime/entry/holders.h"
#include "runtime/log/format.h"
#include "runtime/nativescript/object.h"
#include "runtime/nativescript/variant.h"

namespace quillon::runtime::nativescript {

std::string Object::ID() const {
  std::string id;
  log::format_internal::AppendPointer(id, base);
  return id;
}

void Variant::Destroy() const {
  if (base != nullptr && gdnative_holder.api != nullptr) go_godot_variant_destroy(gdnative_holder.api, base);
}

}  // namespace quillon::runtime::nativescript
