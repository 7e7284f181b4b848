#include "cmd/godotgen/hand_written.h"

#include <gtest/gtest.h>

namespace godotgen {
namespace {

TEST(HandWrittenTest, TopLevelNamesAndMethods) {
  constexpr char kSource[] = R"(package godot

import "unsafe"

// Object is the root.
type Object struct{ owner unsafe.Pointer }

type (
	Class interface{ className() string }
	methodBind struct {
		class string
	}
)

var (
	cacheA, cacheB int
	mu             = 1
)

const kMax = 3

func (o *Object) Call(method string) {}
func (Object) IsNil() bool {
	var inner = 2
	return inner == 0
}
func (b *methodBind) get() unsafe.Pointer { return nil }
func (o *Node) GetNode(path gdnative.NodePath) (*Node, error) { return nil, nil }
func wrapObject[T any](p unsafe.Pointer) *T { return nil }
)";
  HandWritten out;
  ScanHandWritten(kSource, "Object", &out);
  EXPECT_EQ(out.package_names, (std::vector<std::string>{"Object", "Class", "methodBind", "cacheA", "cacheB", "mu",
                                                         "kMax", "wrapObject"}));
  EXPECT_EQ(out.object_methods, (std::vector<std::string>{"Call", "IsNil"}));
  EXPECT_EQ(out.class_methods, (std::map<std::string, std::vector<std::string>>{{"methodBind", {"get"}},
                                                                                 {"Node", {"GetNode"}}}));
}

}  // namespace
}  // namespace godotgen
