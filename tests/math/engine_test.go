package mathdiff

import (
	"encoding/binary"
	"fmt"
	"hash/fnv"
	"math"
	"math/rand"
	"os"
	"os/exec"
	"path/filepath"
	"reflect"
	"strings"
	"testing"
	"time"
)

// casesPerOp is how many random inputs each operation gets.
const casesPerOp = 3000

// The engine's side: a script that reads the cases, calls the function of
// each operation and writes the results, in the engine's binary form.
const scriptHead = `extends SceneTree

func _init():
	var f = File.new()
	f.open("res://in.bin", File.READ)
	var inp = StreamPeerBuffer.new()
	inp.data_array = f.get_buffer(f.get_len())
	f.close()
	var out = StreamPeerBuffer.new()
	while inp.get_position() < inp.get_size():
		var op = inp.get_var()
		var n = inp.get_32()
		var k = inp.get_32()
		for i in n:
			var args = []
			for j in k:
				args.append(inp.get_var())
			out.put_var(callv(op, args))
	f.open("res://out.bin", File.WRITE)
	f.store_buffer(out.data_array)
	f.close()
	quit()
`

var argNames = []string{"a", "b", "c", "d", "e"}

func script() string {
	var s strings.Builder
	s.WriteString(scriptHead)
	for i, p := range ops {
		fmt.Fprintf(&s, "\nfunc op%d(%s):\n\treturn %s\n", i, strings.Join(argNames[:len(p.args)], ", "), p.gd)
	}
	return s.String()
}

// A case is one operation's inputs and Go's result.
type testCase struct {
	args []any
	want value
}

func TestEngineMath(t *testing.T) {
	server := os.Getenv("QUILLON_GODOT_SERVER")
	if server == "" {
		server = "godot3-server"
	}
	if _, err := exec.LookPath(server); err != nil {
		t.Fatalf("the engine (%s) is needed: %v", server, err)
	}

	cases := make([][]testCase, len(ops))
	var in []byte
	for i, p := range ops {
		// Each operation draws from its own stream, seeded by its name, so
		// that its cases stay the same when operations are added.
		seed := fnv.New64a()
		seed.Write([]byte(p.name + " " + p.gd))
		rng := rand.New(rand.NewSource(int64(seed.Sum64())))
		fn := reflect.ValueOf(p.fn)
		in = appendVar(in, fmt.Sprintf("op%d", i))
		count := casesPerOp
		if p.cases != 0 {
			count = p.cases
		}
		in = binary.LittleEndian.AppendUint32(in, uint32(count))
		in = binary.LittleEndian.AppendUint32(in, uint32(len(p.args)))
		for n := 0; n < count; n++ {
			c := testCase{}
			args := make([]reflect.Value, len(p.args))
			for j, g := range p.args {
				a := g(rng)
				c.args = append(c.args, a)
				args[j] = reflect.ValueOf(a)
				in = appendVar(in, a)
			}
			c.want = goResult(fn.Call(args))
			cases[i] = append(cases[i], c)
		}
	}

	dir := t.TempDir()
	project := filepath.Join(dir, "project")
	home := filepath.Join(dir, "home")
	for _, d := range []string{project, home} {
		if err := os.MkdirAll(d, 0o755); err != nil {
			t.Fatal(err)
		}
	}
	files := map[string][]byte{
		"project.godot": []byte("config_version=4\n"),
		"math.gd":       []byte(script()),
		"in.bin":        in,
	}
	for name, data := range files {
		if err := os.WriteFile(filepath.Join(project, name), data, 0o644); err != nil {
			t.Fatal(err)
		}
	}
	start := time.Now()
	cmd := exec.Command(server, "--path", project, "-s", "math.gd")
	cmd.Env = append(os.Environ(), "HOME="+home, "LANG=en_US.UTF-8", "XDG_DATA_HOME="+home,
		"XDG_CONFIG_HOME="+home, "XDG_CACHE_HOME="+home)
	log, err := cmd.CombinedOutput()
	if err != nil {
		t.Fatalf("engine: %v\n%s", err, tail(log))
	}
	t.Logf("engine ran %d operations, up to %d cases each, in %v", len(ops), casesPerOp, time.Since(start).Round(time.Millisecond))
	out, err := os.ReadFile(filepath.Join(project, "out.bin"))
	if err != nil {
		t.Fatalf("engine wrote no results: %v\n%s", err, tail(log))
	}

	t.Logf("%-30s %6s %9s %s", "operation", "cases", "max ulps", "differences")
	for i, p := range ops {
		var worst float64
		var diffs []string
		for _, c := range cases[i] {
			var got value
			if got, out, err = readVar(out); err != nil {
				t.Fatalf("%s: reading the engine's results: %v", p.name, err)
			}
			d := distance(got, c.want, p.scaled)
			worst = math.Max(worst, d)
			if d > float64(p.ulps) {
				diffs = append(diffs, fmt.Sprintf("%s%s: engine %s, Go %s (%.3g ulps)",
					p.name, argsText(c.args), got, c.want, d))
			}
		}
		note := ""
		if p.scaled {
			note = " (of the largest component)"
		}
		t.Logf("%-30s %6d %9.3g %d%s", p.name, len(cases[i]), worst, len(diffs), note)
		if len(diffs) <= p.outliers {
			for _, d := range diffs {
				t.Log("ill-conditioned: " + d)
			}
			continue
		}
		for j, d := range diffs {
			if j == 5 {
				t.Errorf("%s: %d more differences", p.name, len(diffs)-j)
				break
			}
			t.Error(d)
		}
	}
	if len(out) != 0 {
		t.Errorf("%d bytes of results left over", len(out))
	}
}

func goResult(out []reflect.Value) value {
	if len(out) == 2 && !out[1].Bool() {
		return value{}
	}
	return goValue(out[0].Interface())
}

func argsText(args []any) string {
	s := make([]string, len(args))
	for i, a := range args {
		s[i] = goValue(a).String()
	}
	return "(" + strings.Join(s, ", ") + ")"
}

func tail(b []byte) string {
	if len(b) > 4000 {
		b = b[len(b)-4000:]
	}
	return string(b)
}

// distance is how far apart two results are: 0 when equal; for reals the
// largest difference of a component in ulps (of that component, or of the
// largest component when scaled); +Inf when they differ in kind.
func distance(a, b value, scaled bool) float64 {
	if a.kind != b.kind || len(a.floats) != len(b.floats) {
		return math.Inf(1)
	}
	switch a.kind {
	case 0:
		return 0
	case 1:
		return boolDistance(a.b == b.b)
	case 2:
		return boolDistance(a.i == b.i)
	case 4:
		return boolDistance(a.s == b.s)
	}
	var scale float32 // the largest finite magnitude
	for _, f := range a.floats {
		if m := math.Abs(float64(f)); m <= math.MaxFloat32 && m > float64(scale) {
			scale = float32(m)
		}
	}
	var worst float64
	for i := range a.floats {
		d := ulps(a.floats[i], b.floats[i])
		if scaled && d > 0 && !math.IsInf(d, 1) {
			d = math.Min(d, math.Abs(float64(a.floats[i])-float64(b.floats[i]))/ulpOf(scale))
		}
		if math.IsNaN(d) {
			d = math.Inf(1)
		}
		worst = math.Max(worst, d)
	}
	return worst
}

func boolDistance(equal bool) float64 {
	if equal {
		return 0
	}
	return math.Inf(1)
}

// ulps is the number of float32 values from a to b; both NaN count as
// equal, and so do the two zeros.
func ulps(a, b float32) float64 {
	if a != a || b != b {
		return boolDistance(a != a && b != b)
	}
	if math.IsInf(float64(a), 0) || math.IsInf(float64(b), 0) {
		return boolDistance(a == b)
	}
	return math.Abs(float64(ordered(a) - ordered(b)))
}

func ordered(f float32) int64 {
	bits := math.Float32bits(f)
	if bits>>31 != 0 {
		return -int64(bits &^ (1 << 31))
	}
	return int64(bits)
}

// ulpOf is the spacing of float32 values at x.
func ulpOf(x float32) float64 {
	if math.IsInf(float64(x), 0) {
		return math.Inf(1)
	}
	return float64(math.Nextafter32(x, float32(math.Inf(1))) - x)
}
