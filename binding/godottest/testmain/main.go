// Command testmain writes the main package of a GDNative library that runs
// a game package's Go tests in the engine; quillc test runs it, then builds
// the library.
//
// Usage:
//
//	testmain -go GO -out DIR [-buildflag FLAG]...
//
// run in the game package's directory. Each -buildflag is one word of go
// build's flags (-tags, its value, -race...), for the package's go list. It writes, under DIR:
//
//	main/go.mod, main/go.work  the library's module, joined with the game's
//	main/main.go               the test lists, handed to godottest.Main
//	main/xtest/                the external _test package's files, if any
//	overlay/, overlay.json     the package's _test.go files as files of the
//	                           package itself, for go build -overlay
//	importpath                 the package's import path
//	notestfiles                written, empty, when the package has no
//	                           test files (and nothing else is written)
//
// The package's own files are left as they are: go build reads its test
// files through the overlay, under names that do not end in _test.go, and
// a line directive keeps the positions of the original file, so that
// failures and panics name the file and line that go test would.
package main

import (
	"bytes"
	"encoding/json"
	"errors"
	"flag"
	"fmt"
	"go/ast"
	"go/doc"
	"go/format"
	"go/parser"
	"go/token"
	"os"
	"os/exec"
	"path/filepath"
	"strings"
	"unicode"
	"unicode/utf8"
)

// libraryModule is the module path of the library's main package.
const libraryModule = "quillon.local/gametest"

func main() {
	goTool := flag.String("go", "go", "the go command")
	out := flag.String("out", "", "the directory to write into")
	var buildFlags []string
	flag.Func("buildflag", "a word of go build's flags (repeated)", func(word string) error {
		buildFlags = append(buildFlags, word)
		return nil
	})
	flag.Parse()
	if *out == "" || flag.NArg() != 0 {
		fmt.Fprintln(os.Stderr, "usage: testmain -go GO -out DIR [-buildflag FLAG]...")
		os.Exit(2)
	}
	if err := run(*goTool, *out, buildFlags); err != nil {
		fmt.Fprintln(os.Stderr, "testmain:", err)
		os.Exit(1)
	}
}

// pkg is what go list says of the package.
type pkg struct {
	ImportPath   string
	Name         string
	Dir          string
	TestGoFiles  []string
	XTestGoFiles []string
	Module       *struct{ Dir string }
}

func run(goTool, out string, buildFlags []string) error {
	p, err := list(goTool, buildFlags)
	if err != nil {
		return err
	}
	if p.Module == nil {
		return errors.New("the package is in no module: quillc test needs a go.mod")
	}
	if err := os.WriteFile(filepath.Join(out, "importpath"), []byte(p.ImportPath+"\n"), 0o666); err != nil {
		return err
	}
	if len(p.TestGoFiles)+len(p.XTestGoFiles) == 0 {
		return os.WriteFile(filepath.Join(out, "notestfiles"), nil, 0o666)
	}
	inPackage, err := scan(p.Dir, p.TestGoFiles)
	if err != nil {
		return err
	}
	external, err := scan(p.Dir, p.XTestGoFiles)
	if err != nil {
		return err
	}
	mainDir := filepath.Join(out, "main")
	overlayDir := filepath.Join(out, "overlay")
	for _, dir := range []string{mainDir, overlayDir} {
		if err := os.MkdirAll(dir, 0o777); err != nil {
			return err
		}
	}
	replace := map[string]string{}
	for _, name := range p.TestGoFiles {
		built := builtName(name)
		at := filepath.Join(overlayDir, built)
		if err := copyWithPositions(filepath.Join(p.Dir, name), at); err != nil {
			return err
		}
		replace[filepath.Join(p.Dir, built)] = at
	}
	if len(p.XTestGoFiles) > 0 {
		xtestDir := filepath.Join(mainDir, "xtest")
		if err := os.MkdirAll(xtestDir, 0o777); err != nil {
			return err
		}
		for _, name := range p.XTestGoFiles {
			if err := copyWithPositions(filepath.Join(p.Dir, name), filepath.Join(xtestDir, builtName(name))); err != nil {
				return err
			}
		}
	}
	overlay, err := json.MarshalIndent(struct{ Replace map[string]string }{replace}, "", "\t")
	if err != nil {
		return err
	}
	files := map[string]string{
		filepath.Join(out, "overlay.json"): string(overlay) + "\n",
		filepath.Join(mainDir, "go.mod"):   "module " + libraryModule + "\n\ngo 1.23\n",
		filepath.Join(mainDir, "go.work"):  fmt.Sprintf("go 1.23\n\nuse (\n\t%s\n\t%s\n)\n", p.Module.Dir, mainDir),
	}
	source, err := format.Source([]byte(mainSource(p, inPackage, external)))
	if err != nil {
		return fmt.Errorf("the test main: %v", err)
	}
	files[filepath.Join(mainDir, "main.go")] = string(source)
	for path, text := range files {
		if err := os.WriteFile(path, []byte(text), 0o666); err != nil {
			return err
		}
	}
	return nil
}

func list(goTool string, buildFlags []string) (*pkg, error) {
	args := append(append([]string{"list"}, buildFlags...), "-json", ".")
	cmd := exec.Command(goTool, args...)
	var stderr bytes.Buffer
	cmd.Stderr = &stderr
	data, err := cmd.Output()
	if err != nil {
		return nil, fmt.Errorf("go list: %v\n%s", err, stderr.String())
	}
	var p pkg
	if err := json.Unmarshal(data, &p); err != nil {
		return nil, fmt.Errorf("go list: %v", err)
	}
	return &p, nil
}

// builtName is the name a test file is built under: the same but for its
// _test.go ending, which would keep it out of the build.
func builtName(name string) string {
	return strings.TrimSuffix(name, "_test.go") + "_quillontest.go"
}

// copyWithPositions copies the file from to to, behind a line directive
// that gives its lines the positions of from.
func copyWithPositions(from, to string) error {
	data, err := os.ReadFile(from)
	if err != nil {
		return err
	}
	text := "//line " + from + ":1\n" + string(data)
	return os.WriteFile(to, []byte(text), 0o666)
}

// funcs are the test functions of one package's files, in file order.
type funcs struct {
	tests, benchmarks, fuzzTargets []string
	examples                       []*doc.Example
	testMain                       bool
}

func (f *funcs) empty() bool {
	return len(f.tests)+len(f.benchmarks)+len(f.fuzzTargets)+len(f.examples) == 0 && !f.testMain
}

func scan(dir string, names []string) (*funcs, error) {
	fset := token.NewFileSet()
	var found funcs
	for _, name := range names {
		file, err := parser.ParseFile(fset, filepath.Join(dir, name), nil, parser.ParseComments)
		if err != nil {
			return nil, err
		}
		for _, decl := range file.Decls {
			fn, ok := decl.(*ast.FuncDecl)
			if !ok || fn.Recv != nil {
				continue
			}
			switch name := fn.Name.Name; {
			case name == "TestMain" && takesOne(fn, "M"):
				found.testMain = true
			case isTestName(name, "Test") && takesOne(fn, "T"):
				found.tests = append(found.tests, name)
			case isTestName(name, "Benchmark") && takesOne(fn, "B"):
				found.benchmarks = append(found.benchmarks, name)
			case isTestName(name, "Fuzz") && takesOne(fn, "F"):
				found.fuzzTargets = append(found.fuzzTargets, name)
			}
		}
		// As go test: an example runs when it says its output, even
		// empty; the others are only compiled.
		for _, e := range doc.Examples(file) {
			if e.Output != "" || e.EmptyOutput {
				found.examples = append(found.examples, e)
			}
		}
	}
	return &found, nil
}

// isTestName reports whether name is prefix followed by nothing or by
// something that does not start with a lower-case letter, as go test
// decides which functions are tests.
func isTestName(name, prefix string) bool {
	if !strings.HasPrefix(name, prefix) {
		return false
	}
	if len(name) == len(prefix) {
		return true
	}
	r, _ := utf8.DecodeRuneInString(name[len(prefix):])
	return !unicode.IsLower(r)
}

// takesOne reports whether fn takes one parameter of type *X.kind, the
// testing package's T, B, F or M under whatever name it is imported.
func takesOne(fn *ast.FuncDecl, kind string) bool {
	params := fn.Type.Params.List
	if len(params) != 1 || len(params[0].Names) > 1 || fn.Type.Results != nil {
		return false
	}
	star, ok := params[0].Type.(*ast.StarExpr)
	if !ok {
		return false
	}
	sel, ok := star.X.(*ast.SelectorExpr)
	return ok && sel.Sel.Name == kind
}

func mainSource(p *pkg, inPackage, external *funcs) string {
	var b strings.Builder
	b.WriteString("// Code generated by quillc test. DO NOT EDIT.\n\n")
	b.WriteString("// The tests of " + p.ImportPath + ", run in the engine.\npackage main\n\n")
	b.WriteString("import (\n\t\"testing\"\n\n\t\"quillon.local/binding/godottest\"\n")
	// The package is linked even without tests of its own: its classes
	// are the library's.
	if inPackage.empty() {
		fmt.Fprintf(&b, "\t_ %q\n", p.ImportPath)
	} else {
		fmt.Fprintf(&b, "\t_test %q\n", p.ImportPath)
	}
	if !external.empty() {
		fmt.Fprintf(&b, "\t_xtest %q\n", libraryModule+"/xtest")
	}
	b.WriteString(")\n\n")
	list := func(kind string, pick func(*funcs) []string) {
		fmt.Fprintf(&b, "var %s = []testing.Internal%s{\n", strings.ToLower(kind[:1])+kind[1:]+"s", kind)
		for _, group := range []struct {
			alias string
			f     *funcs
		}{{"_test", inPackage}, {"_xtest", external}} {
			for _, name := range pick(group.f) {
				fmt.Fprintf(&b, "\t{%q, %s.%s},\n", name, group.alias, name)
			}
		}
		b.WriteString("}\n\n")
	}
	list("Test", func(f *funcs) []string { return f.tests })
	list("Benchmark", func(f *funcs) []string { return f.benchmarks })
	list("FuzzTarget", func(f *funcs) []string { return f.fuzzTargets })
	b.WriteString("var examples = []testing.InternalExample{\n")
	for _, group := range []struct {
		alias string
		f     *funcs
	}{{"_test", inPackage}, {"_xtest", external}} {
		for _, e := range group.f.examples {
			fmt.Fprintf(&b, "\t{%q, %s.Example%s, %q, %v},\n", "Example"+e.Name, group.alias, e.Name, e.Output, e.Unordered)
		}
	}
	b.WriteString("}\n\n")
	testMain := "nil"
	switch {
	case inPackage.testMain:
		testMain = "_test.TestMain"
	case external.testMain:
		testMain = "_xtest.TestMain"
	}
	fmt.Fprintf(&b, `func init() {
	godottest.Main(godottest.Suite{
		ImportPath:  %q,
		Tests:       tests,
		Benchmarks:  benchmarks,
		FuzzTargets: fuzzTargets,
		Examples:    examples,
		TestMain:    %s,
	})
}

func main() {}
`, p.ImportPath, testMain)
	return b.String()
}
