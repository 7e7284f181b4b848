// Command goparse measures how fast Go's own go/parser parses the Go files
// named on standard input (one path a line), with comments, single
// threaded, for comparison with gosyntax. It reads every file first, then
// parses them all into one file set, -runs times, and prints the first and
// the best run as "goparse FILES BYTES FIRST_MB/s BEST_MB/s" (later runs
// find the heap grown and collect less).
package main

import (
	"bufio"
	"flag"
	"fmt"
	"go/parser"
	"go/token"
	"os"
	"runtime"
	"time"
)

func main() {
	runs := flag.Int("runs", 3, "number of timed runs")
	flag.Parse()
	runtime.GOMAXPROCS(1)

	var names []string
	var sources [][]byte
	total := 0
	in := bufio.NewScanner(os.Stdin)
	for in.Scan() {
		src, err := os.ReadFile(in.Text())
		if err != nil {
			continue
		}
		names = append(names, in.Text())
		sources = append(sources, src)
		total += len(src)
	}

	best, first := time.Duration(0), time.Duration(0)
	for r := 0; r < *runs; r++ {
		runtime.GC()
		start := time.Now()
		fset := token.NewFileSet()
		for i, src := range sources {
			parser.ParseFile(fset, names[i], src, parser.ParseComments)
		}
		d := time.Since(start)
		if r == 0 {
			first = d
		}
		if best == 0 || d < best {
			best = d
		}
	}
	mbps := func(d time.Duration) float64 { return float64(total) / d.Seconds() / 1e6 }
	fmt.Printf("goparse %d %d %.2f %.2f\n", len(sources), total, mbps(first), mbps(best))
}
