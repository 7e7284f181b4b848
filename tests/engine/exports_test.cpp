// What libquillon exports: the shared library's dynamic symbols are the C
// call layer (the 772 forwarders, the allocation and array helpers and
// cgo_get_ext), the runtime bridge's entry points, callbacks and C
// interface, and nothing of the internals.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <quillon/engine/godot_api.h>
#include "tests/support/process.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;

std::set<std::string> CallLayerNames() {
  std::set<std::string> names = {"go_godot_new_signal_argument", "go_godot_new_variant",
                                 "go_void_build_array",          "go_void_add_element",
                                 "go_godot_variant_build_array", "go_godot_variant_add_element",
                                 "cgo_get_ext"};
#define QUILLON_API_FN(ret, name, ...) names.insert("go_godot_" #name);
#define QUILLON_API_FN0(ret, name) names.insert("go_godot_" #name);
#include <quillon/engine/api/tables.def>
#undef QUILLON_API_FN
#undef QUILLON_API_FN0
  return names;
}

// The runtime bridge's own exports: the entry points the engine looks up,
// the gateways and the exported callbacks, and the library's C interface
// (registration, init list, debug switch, logging).
const std::set<std::string> kBridgeNames = {"godot_gdnative_init", "godot_gdnative_terminate",
                                            "godot_nativescript_init"};
const std::regex kBridgePattern("cgo_gateway_[a-z_]+|go_[a-z_]+_func|quillon_[a-z_]+");

// Every one of these must be exported.
const std::set<std::string> kBridgeRequired = {
    "godot_gdnative_init",          "godot_gdnative_terminate",      "godot_nativescript_init",
    "cgo_gateway_create_func",      "cgo_gateway_destroy_func",      "cgo_gateway_free_func",
    "cgo_gateway_method_func",      "cgo_gateway_property_set_func", "cgo_gateway_property_get_func",
    "go_create_func",               "go_destroy_func",               "go_free_func",
    "go_method_func",               "go_set_property_func",          "go_get_property_func",
    "quillon_register_class",       "quillon_register_tool_class",   "quillon_register_method",
    "quillon_register_property",    "quillon_register_signal",       "quillon_set_nativescript_init",
    "quillon_set_debug",            "quillon_core_api",              "quillon_log_println",
    "quillon_log_warning",          "quillon_log_error",             "quillon_gdnative_library",
    "quillon_instance_from_id"};

// The defined dynamic symbols of a shared library, or of every member of an
// archive with the global ones only, as nm lists them.
std::set<std::string> DefinedSymbols(const std::vector<std::string>& nm_args) {
  std::vector<std::string> argv = {"/usr/bin/nm"};
  argv.insert(argv.end(), nm_args.begin(), nm_args.end());
  ProcessResult r = RunProcess(argv);
  EXPECT_EQ(r.exit_status, 0) << r.err;
  std::set<std::string> names;
  std::istringstream lines(r.out);
  std::string line;
  while (std::getline(lines, line)) {
    // "<address> <type> <name>"
    std::istringstream fields(line);
    std::string address, type, name;
    if (fields >> address >> type >> name) names.insert(name);
  }
  return names;
}

TEST(ExportsTest, SharedLibraryExportsExactlyTheCallLayer) {
  const std::set<std::string> expected = CallLayerNames();
  ASSERT_EQ(expected.size(), 772u + 7u);
  const std::set<std::string> exported = DefinedSymbols({"-D", "--defined-only", QUILLON_SHARED_LIBRARY});
  for (const std::string& name : expected) EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
  for (const std::string& name : kBridgeRequired) EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
  for (const std::string& name : exported) {
    if (expected.count(name) || kBridgeNames.count(name) || std::regex_match(name, kBridgePattern)) continue;
    ADD_FAILURE() << "exported but not part of the C call layer: " << name;
  }
}

TEST(ExportsTest, StaticLibraryHoldsTheCallLayer) {
  const std::set<std::string> defined = DefinedSymbols({"--defined-only", "--extern-only", QUILLON_STATIC_LIBRARY});
  for (const std::string& name : CallLayerNames()) EXPECT_TRUE(defined.count(name)) << "missing: " << name;
}

}  // namespace
