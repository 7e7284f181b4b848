// Command gotemplatediff runs template cases with Go's text/template and
// prints each one's output and error, for comparison with the C++ engine.
//
//	gotemplatediff FILE...
//
// A case file holds cases, each introduced by a line "=== NAME"; header
// lines "data: JSON", "name: NAME" and "file: PATH" may follow, and the
// remaining lines up to the next case are the template (without the last
// line break). Lines before the first case are comments. In the data,
// {"$obj": "Person", ...}, {"$obj": "Counter"} and {"$func": "add"} stand
// for the test types and functions below, which the C++ driver mirrors.
//
// For each case the output is
//
//	case NAME
//	out LEN
//	OUTPUT
//	err LEN
//	ERROR
//
// where "err -1" means no error, and LEN counts the bytes that follow.
package main

import (
	"bufio"
	"bytes"
	"encoding/json"
	"errors"
	"fmt"
	"os"
	"strconv"
	"strings"
	"text/template"
)

type testCase struct {
	name, data, tmplName, file, text string
}

func parseCases(content string) []testCase {
	var cases []testCase
	var cur *testCase
	var body []string
	inHeader := false
	flush := func() {
		if cur != nil {
			cur.text = strings.Join(body, "\n")
			cases = append(cases, *cur)
		}
	}
	for _, line := range strings.Split(content, "\n") {
		if strings.HasPrefix(line, "=== ") {
			flush()
			cur = &testCase{name: strings.TrimPrefix(line, "=== "), tmplName: "t"}
			body = nil
			inHeader = true
			continue
		}
		if cur == nil {
			continue
		}
		if inHeader {
			switch {
			case strings.HasPrefix(line, "data: "):
				cur.data = strings.TrimPrefix(line, "data: ")
				continue
			case strings.HasPrefix(line, "name: "):
				cur.tmplName = strings.TrimPrefix(line, "name: ")
				continue
			case strings.HasPrefix(line, "file: "):
				cur.file = strings.TrimPrefix(line, "file: ")
				continue
			}
			inHeader = false
		}
		body = append(body, line)
	}
	flush()
	// The file's final line break ends the last case's last line.
	if n := len(cases); n > 0 && strings.HasSuffix(content, "\n") {
		cases[n-1].text = strings.TrimSuffix(cases[n-1].text, "\n")
	}
	return cases
}

// Named is an interface that lists can hold, as registry.Registrable is.
type Named interface {
	Name() string
}

type Person struct {
	pName    string
	pAge     int
	pScore   float64
	pFriends []*Person
	pThings  []any
	pByName  map[string]*Person
}

func (p *Person) Name() string                        { return p.pName }
func (p *Person) Age() int                            { return p.pAge }
func (p *Person) Score() float64                      { return p.pScore }
func (p *Person) IsAdult() bool                       { return p.pAge >= 18 }
func (p *Person) Greet(greeting, punct string) string { return greeting + ", " + p.pName + punct }
func (p *Person) Friends() []*Person                  { return p.pFriends }
func (p *Person) Things() []any                       { return p.pThings }
func (p *Person) ByName() map[string]*Person          { return p.pByName }
func (p *Person) Fail() (string, error)               { return "", errors.New("Fail failed for " + p.pName) }
func (p *Person) FailWith(msg string) (string, error) {
	if msg == "" {
		return "fine", nil
	}
	return "", errors.New(msg)
}
func (p *Person) Add(a, b int) int        { return a + b }
func (p *Person) Scale(f float64) float64 { return f * 2 }
func (p *Person) Flag(b bool) string      { return fmt.Sprint("flag:", b) }
func (p *Person) Echo(v any) any          { return v }
func (p *Person) Describe(v any) string   { return fmt.Sprintf("%T:%v", v, v) }
func (p *Person) Self() *Person           { return p }
func (p *Person) Nothing() any            { return nil }
func (p *Person) Forget(v any)            {}
func (p *Person) Members() []Named {
	out := make([]Named, len(p.pFriends))
	for i, f := range p.pFriends {
		out[i] = f
	}
	return out
}
func (p *Person) String() string { return "Person(" + p.pName + ")" }

type Counter struct{ n int }

func (c *Counter) Next() int      { c.n++; return c.n }
func (c *Counter) Count() int     { return c.n }
func (c *Counter) Yes() bool      { c.n++; return true }
func (c *Counter) No() bool       { c.n++; return false }
func (c *Counter) String() string { return "Counter(" + strconv.Itoa(c.n) + ")" }

var funcs = map[string]any{
	"add":      func(a, b int) int { return a + b },
	"concat":   func(a, b string) string { return a + b },
	"fail":     func() (string, error) { return "", errors.New("fail called") },
	"describe": func(v any) string { return fmt.Sprintf("%T:%v", v, v) },
	"half":     func(f float64) float64 { return f / 2 },
	"yes":      func() bool { return true },
}

func convert(v any) (any, error) {
	switch v := v.(type) {
	case json.Number:
		if i, err := strconv.ParseInt(string(v), 10, 64); err == nil {
			return int(i), nil
		}
		f, err := strconv.ParseFloat(string(v), 64)
		return f, err
	case []any:
		out := make([]any, len(v))
		for i, e := range v {
			c, err := convert(e)
			if err != nil {
				return nil, err
			}
			out[i] = c
		}
		return out, nil
	case map[string]any:
		if name, ok := v["$func"].(string); ok {
			f, ok := funcs[name]
			if !ok {
				return nil, fmt.Errorf("unknown function %q", name)
			}
			return f, nil
		}
		if kind, ok := v["$obj"].(string); ok {
			return object(kind, v)
		}
		out := make(map[string]any, len(v))
		for k, e := range v {
			c, err := convert(e)
			if err != nil {
				return nil, err
			}
			out[k] = c
		}
		return out, nil
	}
	return v, nil
}

func object(kind string, fields map[string]any) (any, error) {
	switch kind {
	case "Counter":
		return &Counter{}, nil
	case "Person":
		p := &Person{}
		for k, raw := range fields {
			v, err := convert(raw)
			if err != nil {
				return nil, err
			}
			switch k {
			case "$obj":
			case "name":
				p.pName = v.(string)
			case "age":
				p.pAge = v.(int)
			case "score":
				if i, ok := v.(int); ok {
					p.pScore = float64(i)
				} else {
					p.pScore = v.(float64)
				}
			case "friends":
				for _, f := range v.([]any) {
					p.pFriends = append(p.pFriends, f.(*Person))
				}
			case "things":
				p.pThings = v.([]any)
			case "byName":
				p.pByName = map[string]*Person{}
				for name, f := range v.(map[string]any) {
					p.pByName[name] = f.(*Person)
				}
			default:
				return nil, fmt.Errorf("unknown Person field %q", k)
			}
		}
		return p, nil
	}
	return nil, fmt.Errorf("unknown object type %q", kind)
}

func decode(data string) (any, error) {
	if data == "" {
		return nil, nil
	}
	dec := json.NewDecoder(strings.NewReader(data))
	dec.UseNumber()
	var v any
	if err := dec.Decode(&v); err != nil {
		return nil, err
	}
	return convert(v)
}

func run(c testCase) (string, error) {
	data, err := decode(c.data)
	if err != nil {
		return "", fmt.Errorf("BAD TEST DATA: %v", err)
	}
	var t *template.Template
	if c.file != "" {
		t, err = template.ParseFiles(c.file)
	} else {
		t, err = template.New(c.tmplName).Parse(c.text)
	}
	if err != nil {
		return "", err
	}
	var buf bytes.Buffer
	err = t.Execute(&buf, data)
	return buf.String(), err
}

func main() {
	w := bufio.NewWriter(os.Stdout)
	defer w.Flush()
	for _, path := range os.Args[1:] {
		content, err := os.ReadFile(path)
		if err != nil {
			fmt.Fprintln(os.Stderr, err)
			os.Exit(2)
		}
		for _, c := range parseCases(string(content)) {
			out, err := run(c)
			fmt.Fprintf(w, "case %s\nout %d\n%s\n", c.name, len(out), out)
			if err != nil {
				fmt.Fprintf(w, "err %d\n%s\n", len(err.Error()), err.Error())
			} else {
				fmt.Fprintf(w, "err -1\n")
			}
		}
	}
}
