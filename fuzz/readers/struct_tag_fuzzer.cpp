// The struct-tag reader and the property-tag checks on raw bytes. The input
// is a tag text, then (after the first NUL, when there is one) a key and a
// value separated by the next NUL. Besides no crash:
//   - every key of a property tag can be looked up in the raw text, and each
//     value found goes through the check that the properties scan runs on it,
//     which either stores the title-cased value or names the value it refused;
//   - a well-formed pair key:"QUOTED" reads back the value that was quoted,
//     alone, after another pair, and before a malformed rest.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "gosyntax/struct_tag.h"
#include "model/registry_property.h"
#include "scan/property_tag.h"
#include "strconv/quote.h"

namespace {

using quillon::scan::Fatal;
using quillon::scan::MaybeFatal;
using quillon::scan::MustSetPropertyTagHint;
using quillon::scan::MustSetPropertyTagRset;
using quillon::scan::MustSetPropertyTagUsage;
using quillon::model::RegistryProperty;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "struct tag invariant broken: %s\n", what.c_str());
  std::abort();
}

void CheckTagValue(std::string_view key, const std::string& value) {
  RegistryProperty property(RegistryProperty::Fields{.name = "Speed"});
  MaybeFatal fatal;
  const std::string* stored = nullptr;
  if (key == "hint") {
    fatal = MustSetPropertyTagHint(property, value);
    stored = &property.Hint();
  } else if (key == "rset_type") {
    fatal = MustSetPropertyTagRset(property, value);
    stored = &property.RsetType();
  } else if (key == "usage") {
    fatal = MustSetPropertyTagUsage(property, value);
    stored = &property.Usage();
  } else {
    return;
  }
  if (fatal) {
    const std::string refused = "on property Speed: unknown " + std::string(key) + " " + value + ", it must be one of";
    if (fatal->message.compare(0, refused.size(), refused) != 0 || fatal->kind != Fatal::Kind::kBadPropertyTag || !stored->empty()) {
      Fail("refusal of " + std::string(key) + " " + strconv::Quote(value) + ": " + fatal->message);
    }
  } else if (stored->empty() && !value.empty()) {
    Fail("accepted " + std::string(key) + " " + strconv::Quote(value) + " stored nothing");
  }
}

// A key as the reader finds one: not empty, no space, control character,
// colon or double quote.
bool IsKey(std::string_view key) {
  if (key.empty()) return false;
  for (unsigned char c : key) {
    if (c <= ' ' || c == ':' || c == '"' || c == 0x7f) return false;
  }
  return true;
}

void CheckRoundTrip(std::string_view key, std::string_view value) {
  const std::string pair = std::string(key) + ":" + strconv::Quote(value);
  const std::string tags[] = {pair, "  " + pair, "other:\"x\" " + pair, pair + " broken", pair + " :\"\""};
  for (const std::string& tag : tags) {
    std::optional<std::string> found = gosyntax::LookupStructTag(tag, key);
    if (!found || *found != value) {
      Fail("`" + tag + "` gives " + (found ? strconv::Quote(*found) : "nothing") + " for " + std::string(key));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t first = input.find('\0');
  const std::string_view tag = input.substr(0, first);
  for (std::string_view key : {"hint", "hint_string", "usage", "rset_type"}) {
    if (std::optional<std::string> value = gosyntax::LookupStructTag(tag, key)) CheckTagValue(key, *value);
  }
  if (first == std::string_view::npos) return 0;
  std::string_view rest = input.substr(first + 1);
  const size_t second = rest.find('\0');
  const std::string_view key = rest.substr(0, second);
  const std::string_view value = second == std::string_view::npos ? std::string_view() : rest.substr(second + 1);
  (void)gosyntax::LookupStructTag(tag, key);
  if (IsKey(key) && key != "other") CheckRoundTrip(key, value);
  CheckTagValue(key, std::string(value));
  return 0;
}
