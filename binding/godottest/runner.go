package godottest

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// RunnerClass is the engine name of the node that runs the tests: the
// scratch project's script adds one to the scene tree's root, and the tests
// start on its first idle frame.
const RunnerClass = "QuillonTestRunner"

// runner is the Go value of the runner node.
type runner struct {
	godot.Node
	started bool
}

var runners = gdnative.NewInstances[runner]()

func registerRunner() {
	gdnative.RegisterClass(runners, RunnerClass, "Node", func(o gdnative.Object) *runner {
		r := &runner{}
		r.AttachObject(o)
		return r
	}, nil)
	gdnative.RegisterMethod(runners, "_process", 1, func(r *runner, _ []*gdnative.Variant) gdnative.Variant {
		r.idle()
		return gdnative.NewVariantNil()
	})
	gdnative.RegisterMethod(runners, "_physics_process", 1, func(r *runner, _ []*gdnative.Variant) gdnative.Variant {
		runFrame(physicsFrame)
		return gdnative.NewVariantNil()
	})
}

// idle runs on the main thread once per idle frame. The first starts the
// tests, when the tree is ready and no node is being added (a node added to
// the root during the runner's own _ready would be refused); later ones
// resume a test waiting for a frame.
func (r *runner) idle() {
	if r.started {
		runFrame(idleFrame)
		return
	}
	r.started = true
	tree = r.GetTree()
	root = tree.GetRoot()
	running.Store(true)
	go runSuite()
	awaitTurn()
}
