#ifndef QUILLON_SCAN_PROPERTY_TAG_H_
#define QUILLON_SCAN_PROPERTY_TAG_H_

#include <string_view>

#include "scan/fatal.h"
#include "model/registry_property.h"

// Validation of a property's tag values against the engine's enumeration
// names. Each routine title-cases the value, accepts it when the table
// holds prefix + that text, and then stores the title-cased text in the
// record. Otherwise the record is left as it was and the fault
// (kBadPropertyTag) names the property's Go name, the value as received and
// the accepted names: every key of the table in its declared order, without
// the prefix, its first letter lower-cased (expRange, spelled as it is
// accepted). "must" says that the value must be valid: a refused one is
// returned as a fault, nothing aborts.
namespace quillon::scan {

// Table kPropertyHintByName, prefix "PropertyHint": "on property NAME:
// unknown hint VALUE, it must be one of none, range, expRange, ..." (no
// line break).
MaybeFatal MustSetPropertyTagHint(model::RegistryProperty& property, std::string_view value);

// Table kMethodRpcModeByName, prefix "MethodRpcMode": "on property NAME:
// unknown rset_type VALUE, it must be one of:\n\tdisabled\n\tremote...\n".
MaybeFatal MustSetPropertyTagRset(model::RegistryProperty& property, std::string_view value);

// Table kPropertyUsageFlagsByName, prefix "PropertyUsage": "on property
// NAME: unknown usage VALUE, it must be one of storage, editor, ..." (no
// line break).
MaybeFatal MustSetPropertyTagUsage(model::RegistryProperty& property, std::string_view value);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_PROPERTY_TAG_H_
