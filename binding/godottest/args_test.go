package godottest

import (
	"os"
	"path/filepath"
	"reflect"
	"testing"
)

func TestBinaryFlags(t *testing.T) {
	tests := []struct {
		args []string
		want []string
	}{
		{nil, []string{"-test.paniconexit0", "-test.timeout=10m0s"}},
		{[]string{"-run", "TestX/sub", "-v", "-count=2", "-timeout", "2s"},
			[]string{"-test.paniconexit0", "-test.run", "TestX/sub", "-test.v", "-test.count=2", "-test.timeout", "2s"}},
		// A value that looks like a flag stays the flag's value.
		{[]string{"--bench", "-", "-benchmem", "-timeout=1s"},
			[]string{"-test.paniconexit0", "-test.bench", "-", "-test.benchmem", "-test.timeout=1s"}},
		{[]string{"-test.v", "-timeout", "0"}, []string{"-test.paniconexit0", "-test.v", "-test.timeout", "0"}},
		// The package's own flags, and all after -args, pass as they are.
		{[]string{"-timeout=1s", "-level", "3", "-args", "-v", "x"},
			[]string{"-test.paniconexit0", "-test.timeout=1s", "-level", "3", "-v", "x"}},
	}
	for _, tt := range tests {
		got, err := binaryFlags(tt.args)
		if err != nil || !reflect.DeepEqual(got, tt.want) {
			t.Errorf("binaryFlags(%q) = %q, %v; want %q", tt.args, got, err, tt.want)
		}
	}
	if _, err := binaryFlags([]string{"-json"}); err == nil {
		t.Error("binaryFlags accepts -json")
	}
}

func TestReadArgs(t *testing.T) {
	path := filepath.Join(t.TempDir(), "args")
	if err := os.WriteFile(path, []byte("-run\x00a b\x00\x00"), 0o666); err != nil {
		t.Fatal(err)
	}
	got, err := readArgs(path)
	if want := []string{"-run", "a b", ""}; err != nil || !reflect.DeepEqual(got, want) {
		t.Errorf("readArgs = %q, %v; want %q", got, err, want)
	}
	if got, err := readArgs(""); got != nil || err != nil {
		t.Errorf("readArgs(\"\") = %q, %v", got, err)
	}
}
