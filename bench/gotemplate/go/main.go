// Command gotemplatebench times Go's text/template on the benchmark
// template that template_bench.cpp writes, with the same 1000 records.
//
//	gotemplatebench TEMPLATE_FILE ITERATIONS
//
// It prints "ns_per_op N", "bytes N" and "fnv1a N" (a hash of one
// execution's output, so the C++ side can check that both produce the same
// text).
package main

import (
	"bytes"
	"fmt"
	"os"
	"strconv"
	"text/template"
	"time"
)

type Owner struct{ name string }

func (o *Owner) Name() string { return o.name }

type Record struct {
	id     int
	name   string
	price  float64
	active bool
	tags   []string
	owner  *Owner
}

func (r *Record) ID() int                            { return r.id }
func (r *Record) Name() string                       { return r.name }
func (r *Record) Price() float64                     { return r.price }
func (r *Record) Active() bool                       { return r.active }
func (r *Record) Tags() []string                     { return r.tags }
func (r *Record) Owner() *Owner                      { return r.owner }
func (r *Record) Score(mult int) int                 { return r.id * mult % 97 }
func (r *Record) Label(prefix, suffix string) string { return prefix + r.name + suffix }

type Data struct {
	title  string
	items  []*Record
	owners map[string]*Owner
}

func (d *Data) Title() string             { return d.title }
func (d *Data) Items() []*Record          { return d.items }
func (d *Data) Count() int                { return len(d.items) }
func (d *Data) Owners() map[string]*Owner { return d.owners }

// Keep in sync with MakeData in template_bench.cpp.
func makeData() *Data {
	d := &Data{title: "Inventory", owners: map[string]*Owner{}}
	owners := make([]*Owner, 10)
	for i := range owners {
		owners[i] = &Owner{name: fmt.Sprintf("owner%d", i)}
		d.owners[owners[i].name] = owners[i]
	}
	for i := 0; i < 1000; i++ {
		r := &Record{
			id:     i,
			name:   fmt.Sprintf("item%04d", i),
			price:  float64(i) * 1.25,
			active: i%3 != 0,
			owner:  owners[i%10],
		}
		for t := 0; t <= i%4; t++ {
			r.tags = append(r.tags, fmt.Sprintf("t%d", (i+t)%7))
		}
		d.items = append(d.items, r)
	}
	return d
}

func main() {
	if len(os.Args) != 3 {
		fmt.Fprintln(os.Stderr, "usage: gotemplatebench TEMPLATE_FILE ITERATIONS")
		os.Exit(2)
	}
	iterations, err := strconv.Atoi(os.Args[2])
	if err != nil || iterations < 1 {
		fmt.Fprintln(os.Stderr, "bad iteration count")
		os.Exit(2)
	}
	t, err := template.ParseFiles(os.Args[1])
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	data := makeData()
	var buf bytes.Buffer
	if err := t.Execute(&buf, data); err != nil { // warm-up, and the output to hash
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	hash := uint64(14695981039346656037)
	for _, b := range buf.Bytes() {
		hash = (hash ^ uint64(b)) * 1099511628211
	}
	size := buf.Len()
	start := time.Now()
	for i := 0; i < iterations; i++ {
		buf.Reset()
		if err := t.Execute(&buf, data); err != nil {
			fmt.Fprintln(os.Stderr, err)
			os.Exit(1)
		}
	}
	elapsed := time.Since(start)
	fmt.Printf("ns_per_op %d\nbytes %d\nfnv1a %d\n", elapsed.Nanoseconds()/int64(iterations), size, hash)
}
