package godottest

import (
	"errors"
	"fmt"
	"io"
	"reflect"
	"regexp"
	"runtime/pprof"
	"time"
	_ "unsafe" // for go:linkname
)

// corpusEntry is the testing package's fuzz input, the same type.
type corpusEntry = struct {
	Parent     string
	Path       string
	Data       []byte
	Values     []any
	Generation int
	IsSeed     bool
}

// errNoFuzzing is why fuzzing cannot run here: its workers are processes
// of the test binary, and the engine is no such binary.
var errNoFuzzing = errors.New("fuzzing is not supported in the engine; the seed corpus of f.Add runs as tests")

// deps is what the testing package needs of the program that runs it.
type deps struct {
	importPath string
}

var (
	matchPattern string
	matchRegexp  *regexp.Regexp
)

// MatchString reports whether the name str matches the pattern of -run,
// -bench or -skip; the testing package calls it from one goroutine at a
// time.
func (deps) MatchString(pattern, str string) (bool, error) {
	if matchRegexp == nil || matchPattern != pattern {
		re, err := regexp.Compile(pattern)
		if err != nil {
			return false, err
		}
		matchPattern, matchRegexp = pattern, re
	}
	return matchRegexp.MatchString(str), nil
}

func (deps) StartCPUProfile(w io.Writer) error { return pprof.StartCPUProfile(w) }
func (deps) StopCPUProfile()                   { pprof.StopCPUProfile() }
func (deps) WriteProfileTo(name string, w io.Writer, debug int) error {
	p := pprof.Lookup(name)
	if p == nil {
		return fmt.Errorf("unknown profile %s", name)
	}
	return p.WriteTo(w, debug)
}
func (d deps) ImportPath() string   { return d.importPath }
func (deps) StartTestLog(io.Writer) {}
func (deps) StopTestLog() error     { return nil }

// SetPanicOnExit0 tells the os package whether os.Exit(0) panics, as the
// testing package asks while the tests run: a test that ends the process
// with status 0 midway fails instead of passing the run.
func (deps) SetPanicOnExit0(v bool) { setPanicOnExit0(v) }

// setPanicOnExit0 is the os package's switch, which go test's own test
// programs set; the runtime keeps it for other runners of tests.
//
//go:linkname setPanicOnExit0 internal/testlog.SetPanicOnExit0
func setPanicOnExit0(bool)
func (deps) CoordinateFuzzing(time.Duration, int64, time.Duration, int64, int, []corpusEntry, []reflect.Type,
	string, string) error {
	return errNoFuzzing
}
func (deps) RunFuzzWorker(func(corpusEntry) error) error { return errNoFuzzing }

// ReadCorpus finds no stored corpus: the seeds of f.Add are the whole
// corpus of a fuzz target here.
func (deps) ReadCorpus(string, []reflect.Type) ([]corpusEntry, error) { return nil, nil }

// CheckCorpus checks that the values of an f.Add call have the types of
// the fuzz function's arguments.
func (deps) CheckCorpus(values []any, types []reflect.Type) error {
	if len(values) != len(types) {
		return fmt.Errorf("wrong number of values in corpus entry: %d, want %d", len(values), len(types))
	}
	for i, v := range values {
		if reflect.TypeOf(v) != types[i] {
			return fmt.Errorf("mismatched types in corpus entry: %v, want %v", reflect.TypeOf(v), types[i])
		}
	}
	return nil
}
func (deps) ResetCoverage()    {}
func (deps) SnapshotCoverage() {}
func (deps) InitRuntimeCoverage() (string, func(string, string) (string, error), func() float64) {
	return "", nil, nil
}
