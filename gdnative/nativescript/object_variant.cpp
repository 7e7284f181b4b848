/*
 * Formats an object's pointer as its ID text, and destroys a variant in place, doing nothing if
 * its pointer or the core table is null.
 */
#include "gdnative/engine/forwarders.h"
#include "gdnative/gdnative/holders.h"
#include "gdnative/log/format.h"
#include "gdnative/nativescript/object.h"
#include "gdnative/nativescript/variant.h"

namespace gdnative::nativescript {

std::string Object::ID() const {
  std::string id;
  log::format_internal::AppendPointer(id, base);
  return id;
}

void Variant::Destroy() const {
  if (base != nullptr && gdNative.api != nullptr) go_godot_variant_destroy(gdNative.api, base);
}

}  // namespace gdnative::nativescript
