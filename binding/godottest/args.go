package godottest

import (
	"bytes"
	"fmt"
	"os"
	"strings"
)

// readArgs reads the arguments of the run from the file at path, each
// ended by a NUL byte; no path means no arguments.
func readArgs(path string) ([]string, error) {
	if path == "" {
		return nil, nil
	}
	data, err := os.ReadFile(path)
	if err != nil {
		return nil, fmt.Errorf("reading the test flags: %w", err)
	}
	var args []string
	for len(data) > 0 {
		end := bytes.IndexByte(data, 0)
		if end < 0 {
			end = len(data)
		}
		args = append(args, string(data[:end]))
		data = data[min(end+1, len(data)):]
	}
	return args, nil
}

// testFlags are the flags of go test that the testing package takes, as
// -test.NAME, each with whether it takes a value.
var testFlags = map[string]bool{
	"bench": true, "benchmem": false, "benchtime": true, "blockprofile": true, "blockprofilerate": true,
	"count": true, "cpu": true, "cpuprofile": true, "failfast": false, "fullpath": false, "fuzz": true,
	"fuzzminimizetime": true, "fuzztime": true, "list": true, "memprofile": true, "memprofilerate": true,
	"mutexprofile": true, "mutexprofilefraction": true, "outputdir": true, "parallel": true, "run": true,
	"short": false, "shuffle": true, "skip": true, "timeout": true, "trace": true, "v": false,
}

// refusedFlags are flags of go test that have no meaning in the engine.
var refusedFlags = map[string]string{
	"json":         "-json is not supported: the output is go test's text",
	"cover":        "coverage is not supported in the engine",
	"covermode":    "coverage is not supported in the engine",
	"coverpkg":     "coverage is not supported in the engine",
	"coverprofile": "coverage is not supported in the engine",
}

// defaultTimeout is the -timeout of a run that gives none, go test's.
const defaultTimeout = "10m0s"

// binaryFlags turns go test's command line (-run X, -v, -bench=.) into the
// test binary's (-test.run X, -test.v, -test.bench=.), as go test does:
// flags it does not know, and everything after -args, are passed as they
// are. A run without -timeout gets go test's default, defaultTimeout, and
// every run -test.paniconexit0, as go test gives it: os.Exit(0) inside a
// test fails it.
func binaryFlags(args []string) ([]string, error) {
	out := []string{"-test.paniconexit0"}
	timeout := false
	for i := 0; i < len(args); i++ {
		arg := args[i]
		if arg == "-args" || arg == "--args" {
			out = append(out, args[i+1:]...)
			break
		}
		name, hasValue := strings.CutPrefix(arg, "-")
		if !hasValue || name == "" {
			out = append(out, arg)
			continue
		}
		name = strings.TrimPrefix(name, "-")
		name = strings.TrimPrefix(name, "test.")
		bare, _, inline := strings.Cut(name, "=")
		if why, ok := refusedFlags[bare]; ok {
			return nil, fmt.Errorf("%s", why)
		}
		takesValue, ok := testFlags[bare]
		if !ok {
			out = append(out, arg)
			continue
		}
		timeout = timeout || bare == "timeout"
		out = append(out, "-test."+name)
		if takesValue && !inline && i+1 < len(args) {
			i++
			out = append(out, args[i])
		}
	}
	if !timeout {
		out = append([]string{out[0], "-test.timeout=" + defaultTimeout}, out[1:]...)
	}
	return out, nil
}
