/*
 * Builds the JSON text by hand in a single string. ModelJson walks the class table, and each
 * nested list goes through Array, whose callbacks append to the same string that Array writes its
 * brackets and commas to, so the order of calls is the order of the output. Names and values from
 * the model pass through Quote; keys are written as literals.
 */
#include "tests/generate/model_json.h"

#include <cstdio>

#include "model/registry_class.h"
#include "model/registry_method.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"

namespace generatetest {
namespace {

std::string Quote(const std::string& text) {
  std::string out = "\"";
  // Unsigned, because where char is signed a byte from 0x80 up would be negative and fall into the
  // control-character branch. Such bytes are copied unchanged, so UTF-8 text stays intact.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Appends `items` as a JSON array, each rendered by `item`.
template <typename List, typename Item>
void Array(std::string& out, const List& items, Item item) {
  out += "[";
  bool first = true;
  for (const auto* element : items) {
    // The comma goes before each element but the first, so an empty list gives [].
    if (!first) out += ",";
    first = false;
    item(*element);
  }
  out += "]";
}

}  // namespace

std::string ModelJson(const std::string& package, const quillon::scan::ClassTable& classes) {
  using namespace quillon::model;
  std::string out = "{\"Package\":" + Quote(package) + ",\"Classes\":{";
  bool first_class = true;
  for (const auto& [name, registrable] : classes) {
    // The cast is unchecked: each table entry must be a RegistryClass.
    const auto& c = static_cast<const RegistryClass&>(*registrable);
    if (!first_class) out += ",";
    first_class = false;
    out += Quote(name) + ":{\"base\":" + Quote(c.GetBase()) + ",\"alias\":" + Quote(c.Alias()) +
           ",\"constructor\":" + Quote(c.Constructor()) + ",\"destructor\":" + Quote(c.Destructor()) +
           ",\"methods\":";
    Array(out, c.Methods(), [&](const RegistryMethod& m) {
      out += "{\"name\":" + Quote(m.GetName()) + ",\"alias\":" + Quote(m.Alias()) + ",\"params\":";
      // This inner call keeps its own `first`, so its commas don't disturb those of the method
      // list.
      Array(out, m.Arguments(), [&](const RegistryMethodParam& p) {
        out += "{\"name\":" + Quote(p.Name()) + ",\"kind\":" + Quote(p.Kind()) + "}";
      });
      out += ",\"returns\":";
      // Return values are bare strings, not objects like the parameters.
      Array(out, m.return_values(), [&](const RegistryMethodReturnValue& r) { out += Quote(r.kind()); });
      out += "}";
    });
    out += ",\"properties\":";
    Array(out, c.Properties(), [&](const RegistryProperty& p) {
      // Here "kind" comes from variant_kind(), and Kind() goes under "gdnativeKind"; for
      // parameters "kind" is Kind().
      out += "{\"name\":" + Quote(p.Name()) + ",\"alias\":" + Quote(p.Alias()) + ",\"kind\":" +
             Quote(p.variant_kind()) + ",\"gdnativeKind\":" + Quote(p.Kind()) + ",\"hint\":" + Quote(p.Hint()) +
             ",\"hintString\":" + Quote(p.HintString()) + ",\"usage\":" + Quote(p.Usage()) +
             ",\"rset\":" + Quote(p.RsetType()) + "}";
    });
    out += ",\"signals\":";
    Array(out, c.Signals(), [&](const RegistrySignal& s) {
      out += "{\"name\":" + Quote(s.Name()) + ",\"args\":" + Quote(s.Args()) + ",\"defaults\":" +
             Quote(s.Defaults()) + "}";
    });
    out += "}";
  }
  // Closes "Classes" and the outer object; an empty table leaves "Classes":{}.
  return out + "}}\n";
}

}  // namespace generatetest
