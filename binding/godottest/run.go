package godottest

import (
	"fmt"
	"os"
	"reflect"
	"testing"
)

// The environment through which quillc test talks to the library.
const (
	// argsVariable names a file holding the go test flags of the run,
	// each ended by a NUL byte.
	argsVariable = "QUILLON_TEST_ARGS"
	// outputVariable is the number of the descriptor the test output goes
	// to, apart from the engine's console.
	outputVariable = "QUILLON_TEST_OUTPUT_FD"
	// dirVariable is the package's directory, where the tests run, as go
	// test runs them (the engine has moved to its project's).
	dirVariable = "QUILLON_TEST_DIR"
)

// runSuite runs the tests on their own goroutine and ends the process with
// their status, as a test binary does. It owns the turn from its start.
func runSuite() {
	if err := separateStreams(os.Getenv(outputVariable)); err != nil {
		fail(err)
	}
	if dir := os.Getenv(dirVariable); dir != "" {
		if err := os.Chdir(dir); err != nil {
			fail(err)
		}
	}
	args, err := readArgs(os.Getenv(argsVariable))
	if err != nil {
		fail(err)
	}
	testArgs, err := TestFlags(args)
	if err != nil {
		fail(err)
	}
	os.Args = append([]string{suite.ImportPath + ".test"}, testArgs...)
	m := testing.MainStart(deps{importPath: suite.ImportPath}, suite.Tests, suite.Benchmarks, suite.FuzzTargets,
		suite.Examples)
	if suite.TestMain == nil {
		os.Exit(m.Run())
	}
	suite.TestMain(m)
	// As go test's own main does: a TestMain that returns ends the process
	// with the status of m.Run.
	os.Exit(int(reflect.ValueOf(m).Elem().FieldByName("exitCode").Int()))
}

// fail ends a run that could not start its tests, with the status of a test
// binary given a bad command line.
func fail(err error) {
	fmt.Fprintln(os.Stderr, "godottest:", err)
	os.Exit(2)
}
