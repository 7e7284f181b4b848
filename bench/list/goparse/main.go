// Command goparse parses the Go files of one directory, comments kept, with
// Go's own go/parser, and does nothing else: the yardstick for the list
// benchmark.
package main

import (
	"fmt"
	"go/parser"
	"go/token"
	"os"
)

func main() {
	if len(os.Args) != 2 {
		fmt.Fprintln(os.Stderr, "usage: goparse DIR")
		os.Exit(2)
	}
	fset := token.NewFileSet()
	packages, err := parser.ParseDir(fset, os.Args[1], nil, parser.ParseComments)
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	files := 0
	for _, p := range packages {
		files += len(p.Files)
	}
	fmt.Println(files, "files")
}
