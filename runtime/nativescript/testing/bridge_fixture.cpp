/*
 * Loads the bridge into the fake engine before each test and unloads it afterwards.
 */
#include "runtime/nativescript/testing/bridge_fixture.h"

#include "runtime/entry/debug.h"
#include "runtime/entry/entry_points.h"
#include "runtime/entry/init_list.h"
#include "runtime/log/line_logger.h"

namespace quillon::testing {

void BridgeTest::SetUp() {
  // Has to be in place before godot_nativescript_init, which runs the list; its one function does
  // nothing.
  gdnative::SetNativeScriptInit({[] {}});
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(handle());
  // Drops start-up output, so tests see only their own.
  values_.ClearPrinted();
}

void BridgeTest::TearDown() {
  // May be the second terminate, as a test can call it itself.
  godot_gdnative_terminate(nullptr);
  gdnative::SetNativeScriptInit({});
  gdnative::SetDebugEnabled(false);
  gdnative::log::standardLogger.SetOutput(nullptr);
}

std::vector<std::string> BridgeTest::PrintedTexts(quillon::testing::Printed::Kind kind) const {
  std::vector<std::string> texts;
  for (const auto& p : values_.printed()) {
    if (p.kind == kind) texts.push_back(p.text);
  }
  return texts;
}

}  // namespace quillon::testing
