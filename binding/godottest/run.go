package godottest

import (
	"fmt"
	"os"
	"reflect"
	"strconv"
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
	// statusVariable names a file that says how far the run got: "running"
	// once the tests start, then their exit status.
	statusVariable = "QUILLON_TEST_STATUS"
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
	testArgs, err := binaryFlags(args)
	if err != nil {
		fail(err)
	}
	os.Args = append([]string{suite.ImportPath + ".test"}, testArgs...)
	writeStatus("running")
	m := testing.MainStart(deps{importPath: suite.ImportPath}, suite.Tests, suite.Benchmarks, suite.FuzzTargets,
		suite.Examples)
	if suite.TestMain == nil {
		exit(m.Run())
	}
	suite.TestMain(m)
	// As go test's own main does: a TestMain that returns ends the process
	// with the status of m.Run.
	exit(int(reflect.ValueOf(m).Elem().FieldByName("exitCode").Int()))
}

// exit ends the process with the tests' status, which the status file
// says too: the engine's own exit could hide it.
func exit(code int) {
	writeStatus(strconv.Itoa(code))
	os.Exit(code)
}

func writeStatus(text string) {
	if path := os.Getenv(statusVariable); path != "" {
		// A status that cannot be written shows as a run that never
		// started or ended, which quillc test reports.
		_ = os.WriteFile(path, []byte(text+"\n"), 0o666)
	}
}

// fail ends a run that could not start its tests, with the status of a test
// binary given a bad command line.
func fail(err error) {
	fmt.Fprintln(os.Stderr, "godottest:", err)
	os.Exit(2)
}
