// A test fixture with the whole bridge loaded into a fake engine: the fake's
// working values (fake_values.h) are in place, godot_gdnative_init has run
// with the fake's tables, and godot_nativescript_init has run with an init
// list that registers nothing, so that registration can go ahead. TearDown
// terminates and puts the process-wide switches back.
//
// The registries keep what a test registers for the rest of the process:
// tests use class names of their own.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_TESTING_BRIDGE_FIXTURE_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_TESTING_BRIDGE_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/engine/testing/fake_engine.h"
#include "runtime/util/testing/fake_values.h"

namespace quillon::runtime::testing {

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void* handle() { return &handle_; }
  // The texts that reached the console as plain lines, warnings or errors.
  std::vector<std::string> PrintedTexts(quillon::runtime::testing::Printed::Kind kind) const;

  FakeEngine engine_;
  FakeValues values_{engine_};

 private:
  int handle_ = 0;
};

}  // namespace quillon::runtime::testing

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_TESTING_BRIDGE_FIXTURE_H_
