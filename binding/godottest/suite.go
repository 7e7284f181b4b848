package godottest

import (
	"testing"

	"quillon.local/binding/gdnative"
)

// Suite is what a test library runs: the tests, benchmarks, fuzz targets
// and examples of one package, as go test lists them, and the package's
// TestMain, if it has one. The main package that quillc test writes fills
// it in.
type Suite struct {
	ImportPath  string
	Tests       []testing.InternalTest
	Benchmarks  []testing.InternalBenchmark
	FuzzTargets []testing.InternalFuzzTarget
	Examples    []testing.InternalExample
	TestMain    func(*testing.M)
}

// suite is the one Main was given.
var suite Suite

// Main makes the library run s in the engine: it registers the runner
// class (RunnerClass) that the scratch project adds to the scene tree, which
// starts the tests on the tree's first idle frame. Call it once, from the
// library's main package, before the engine loads the library.
func Main(s Suite) {
	suite = s
	gdnative.SetNativeScriptInit(registerRunner)
}
