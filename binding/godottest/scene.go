package godottest

import (
	"fmt"
	"strings"
	"sync/atomic"
	"testing"

	"quillon.local/binding/godot"
)

// notInEngine is why a helper fails outside the engine.
const notInEngine = "godottest: the tests are not running in the engine; run them with quillc test"

var (
	// running is set once the tests run in the engine.
	running atomic.Bool
	// tree and root are the engine's, found on the main thread before the
	// tests start.
	tree *godot.SceneTree
	root *godot.Viewport
	// scenes numbers the scenes made, for unique node names.
	scenes atomic.Int64
)

// Tree is the engine's scene tree, or nil when the tests do not run in the
// engine.
func Tree() *godot.SceneTree { return tree }

// Root is the root of the scene tree, the viewport every scene is under, or
// nil when the tests do not run in the engine.
func Root() *godot.Viewport { return root }

// Scene adds a fresh node under the root for the test and frees it, with
// everything added under it, when the test ends (t.Cleanup). The node is
// named after the test. It fails the test at once when the tests do not run
// in the engine.
func Scene(tb testing.TB) *godot.Node {
	tb.Helper()
	if !running.Load() {
		tb.Fatal(notInEngine)
	}
	name := fmt.Sprintf("%s_%d", nodeName(tb.Name()), scenes.Add(1))
	node := godot.NewNode()
	node.SetName(name)
	root.AddChild(node, false)
	id := node.GetInstanceId()
	tb.Cleanup(func() {
		// The test may have freed the scene itself, or renamed it; only
		// the node still under the root is freed here, found by its
		// instance ID (a freed node's never comes back).
		for i := root.GetChildCount() - 1; i >= 0; i-- {
			if n := root.GetChild(i); n.GetInstanceId() == id {
				n.Free()
				return
			}
		}
	})
	return node
}

// nodeName is a test's name as a node may be named: the engine refuses
// '.', ':', '@', '/', '"' and '%' in node names.
func nodeName(test string) string {
	return strings.Map(func(r rune) rune {
		if strings.ContainsRune(".:@/\"%", r) {
			return '_'
		}
		return r
	}, test)
}
