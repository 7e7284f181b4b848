// Command goparse measures how fast Go's own go/parser parses the Go files
// named on standard input (one path a line), with comments, single
// threaded, for comparison with gosyntax. It reads every file first, then
// parses them all into one file set, -runs times, and prints the first and
// the best run as "goparse FILES BYTES FIRST_MB/s BEST_MB/s" (later runs
// find the heap grown and collect less).
//
// With -paired, the file list is read from the file named by -list instead,
// and the runs are driven from standard input: "ready FILES BYTES" is
// printed once the files are read, then every "run" line gets one timed
// run and its MB/s in reply, so that a caller can interleave these runs with
// its own and have both measured under the same conditions.
package main

import (
	"bufio"
	"flag"
	"fmt"
	"go/parser"
	"go/token"
	"io"
	"os"
	"runtime"
	"time"
)

type corpus struct {
	names   []string
	sources [][]byte
	total   int
}

func readCorpus(list io.Reader) corpus {
	var c corpus
	in := bufio.NewScanner(list)
	for in.Scan() {
		src, err := os.ReadFile(in.Text())
		if err != nil {
			continue
		}
		c.names = append(c.names, in.Text())
		c.sources = append(c.sources, src)
		c.total += len(src)
	}
	return c
}

// run parses every file once into a fresh file set and returns how long
// that took.
func (c corpus) run() time.Duration {
	runtime.GC()
	start := time.Now()
	fset := token.NewFileSet()
	for i, src := range c.sources {
		parser.ParseFile(fset, c.names[i], src, parser.ParseComments)
	}
	return time.Since(start)
}

func (c corpus) mbps(d time.Duration) float64 { return float64(c.total) / d.Seconds() / 1e6 }

func main() {
	runs := flag.Int("runs", 3, "number of timed runs")
	paired := flag.Bool("paired", false, "run once per \"run\" line on standard input")
	listPath := flag.String("list", "", "file list for -paired")
	flag.Parse()
	runtime.GOMAXPROCS(1)

	if *paired {
		list, err := os.Open(*listPath)
		if err != nil {
			fmt.Fprintln(os.Stderr, err)
			os.Exit(1)
		}
		c := readCorpus(list)
		list.Close()
		out := bufio.NewWriter(os.Stdout)
		fmt.Fprintf(out, "ready %d %d\n", len(c.sources), c.total)
		out.Flush()
		commands := bufio.NewScanner(os.Stdin)
		for commands.Scan() {
			if commands.Text() != "run" {
				continue
			}
			fmt.Fprintf(out, "%.3f\n", c.mbps(c.run()))
			out.Flush()
		}
		return
	}

	c := readCorpus(os.Stdin)
	best, first := time.Duration(0), time.Duration(0)
	for r := 0; r < *runs; r++ {
		d := c.run()
		if r == 0 {
			first = d
		}
		if best == 0 || d < best {
			best = d
		}
	}
	fmt.Printf("goparse %d %d %.2f %.2f\n", len(c.sources), c.total, c.mbps(first), c.mbps(best))
}
