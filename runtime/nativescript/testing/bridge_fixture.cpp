/*
 * Loads the bridge around each test. The tables handed to it are already filled, because values_
 * is constructed after engine_ and before SetUp runs.
 */
#include "runtime/nativescript/testing/bridge_fixture.h"

#include "runtime/entry/debug.h"
#include "runtime/entry/entry_points.h"
#include "runtime/entry/init_list.h"
#include "runtime/log/line_logger.h"

namespace quillon::runtime::testing {

void BridgeTest::SetUp() {
  quillon::runtime::SetNativeScriptInit({[] {}});
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(handle());
  // Drops what the two init calls may have printed, so a test's PrintedTexts begins with its own
  // output.
  values_.ClearPrinted();
}

void BridgeTest::TearDown() {
  godot_gdnative_terminate(nullptr);
  // Empty lists keep this test's functions from reaching the next one.
  quillon::runtime::SetNativeScriptInit({});
  quillon::runtime::SetNativeScriptTerminate({});
  quillon::runtime::SetDebugEnabled(false);
  quillon::runtime::log::standard_logger.SetOutput(nullptr);
}

std::vector<std::string> BridgeTest::PrintedTexts(quillon::runtime::testing::Printed::Kind kind) const {
  std::vector<std::string> texts;
  for (const auto& p : values_.printed()) {
    if (p.kind == kind) texts.push_back(p.text);
  }
  return texts;
}

}  // namespace quillon::runtime::testing
