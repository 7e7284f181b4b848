// Command golisting prints a canonical listing of the syntax trees that
// Go's own go/parser builds, for comparison with gosyntax's: for each file
// named on standard input, one line per line of input, it prints the file's
// first syntax error, or its comment groups, its top-level declarations
// with their doc and line comments, its struct fields, a digest of the
// whole tree walked in pre-order, and the printed form (go/printer without
// positions) of every composite literal and declared type.
//
// With -full the digest is replaced by the tree itself, one node a line.
package main

import (
	"bufio"
	"bytes"
	"flag"
	"fmt"
	"go/ast"
	"go/parser"
	"go/printer"
	"go/scanner"
	"go/token"
	"hash/fnv"
	"os"
	"reflect"
	"runtime"
	"strings"
	"sync"
)

func main() {
	full := flag.Bool("full", false, "print whole trees instead of digests")
	flag.Parse()

	var paths []string
	in := bufio.NewScanner(os.Stdin)
	for in.Scan() {
		if line := in.Text(); line != "" {
			paths = append(paths, line)
		}
	}

	out := make([]string, len(paths))
	var wg sync.WaitGroup
	next := make(chan int)
	for w := 0; w < runtime.NumCPU(); w++ {
		wg.Add(1)
		go func() {
			defer wg.Done()
			for i := range next {
				out[i] = listing(paths[i], *full)
			}
		}()
	}
	for i := range paths {
		next <- i
	}
	close(next)
	wg.Wait()

	w := bufio.NewWriter(os.Stdout)
	for _, s := range out {
		w.WriteString(s)
	}
	w.Flush()
}

type lister struct {
	fset *token.FileSet
	b    strings.Builder
}

func (l *lister) pos(p token.Pos) string {
	if !p.IsValid() {
		return "-"
	}
	// Physical positions: line directives are ordinary comments here.
	position := l.fset.PositionFor(p, false)
	return fmt.Sprintf("%d:%d", position.Line, position.Column)
}

func texts(g *ast.CommentGroup) string {
	if g == nil {
		return "-"
	}
	var parts []string
	for _, c := range g.List {
		parts = append(parts, fmt.Sprintf("%q", c.Text))
	}
	return strings.Join(parts, "|")
}

func names(list []*ast.Ident) string {
	var parts []string
	for _, id := range list {
		parts = append(parts, id.Name)
	}
	return strings.Join(parts, ",")
}

// printed renders a node as go/printer does without positions; a form that
// spreads over lines is given without any white space or semicolons.
func printed(n ast.Node) string {
	var buf bytes.Buffer
	if err := printer.Fprint(&buf, token.NewFileSet(), n); err != nil {
		return "!" + err.Error()
	}
	s := buf.String()
	if !strings.ContainsAny(s, "\n\f") {
		return "=" + s
	}
	return "~" + strings.Map(func(r rune) rune {
		switch r {
		case ' ', '\t', '\n', '\f', '\v', '\r', ';':
			return -1
		}
		return r
	}, s)
}

func (l *lister) node(n ast.Node) string {
	kind := reflect.TypeOf(n).Elem().Name()
	s := kind + " " + l.pos(n.Pos()) + " " + l.pos(n.End())
	switch n := n.(type) {
	case *ast.Ident:
		s += " " + n.Name
	case *ast.BasicLit:
		s += fmt.Sprintf(" %s %q", n.Kind, n.Value)
	case *ast.Comment:
		s += fmt.Sprintf(" %q", n.Text)
	case *ast.BinaryExpr:
		s += " " + n.Op.String()
	case *ast.UnaryExpr:
		s += " " + n.Op.String()
	case *ast.AssignStmt:
		s += " " + n.Tok.String()
	case *ast.IncDecStmt:
		s += " " + n.Tok.String()
	case *ast.BranchStmt:
		s += " " + n.Tok.String()
	case *ast.GenDecl:
		s += " " + n.Tok.String() + " " + l.pos(n.Lparen) + " " + l.pos(n.Rparen)
	case *ast.RangeStmt:
		s += " " + n.Tok.String() + " " + l.pos(n.TokPos)
	case *ast.ChanType:
		s += fmt.Sprintf(" %d %s", n.Dir, l.pos(n.Arrow))
	case *ast.SliceExpr:
		s += fmt.Sprintf(" %v", n.Slice3)
	case *ast.EmptyStmt:
		s += fmt.Sprintf(" %v", n.Implicit)
	case *ast.CallExpr:
		s += " " + l.pos(n.Lparen) + " " + l.pos(n.Ellipsis)
	case *ast.FieldList:
		s += " " + l.pos(n.Opening) + " " + l.pos(n.Closing)
	case *ast.TypeSpec:
		s += " " + l.pos(n.Assign)
	case *ast.FuncType:
		s += " " + l.pos(n.Func)
	case *ast.KeyValueExpr:
		s += " " + l.pos(n.Colon)
	}
	return s
}

func listing(path string, full bool) string {
	l := &lister{fset: token.NewFileSet()}
	b := &l.b
	fmt.Fprintf(b, "file %s\n", path)
	src, err := os.ReadFile(path)
	if err != nil {
		fmt.Fprintf(b, "error %s\n", err)
		return b.String()
	}
	f, err := parser.ParseFile(l.fset, path, src, parser.ParseComments|parser.SkipObjectResolution)
	if err != nil {
		msg := err.Error()
		if list, ok := err.(scanner.ErrorList); ok && len(list) > 0 {
			msg = list[0].Error()
		}
		fmt.Fprintf(b, "error %s\n", msg)
		return b.String()
	}

	for _, g := range f.Comments {
		fmt.Fprintf(b, "group %s %s %s\n", l.pos(g.Pos()), l.pos(g.End()), texts(g))
	}
	fmt.Fprintf(b, "package %s %s doc=%s\n", f.Name.Name, l.pos(f.Package), texts(f.Doc))
	for _, d := range f.Decls {
		switch d := d.(type) {
		case *ast.GenDecl:
			fmt.Fprintf(b, "decl %s %s lparen=%v doc=%s\n", d.Tok, l.pos(d.Pos()), d.Lparen.IsValid(), texts(d.Doc))
			for _, s := range d.Specs {
				switch s := s.(type) {
				case *ast.ImportSpec:
					name := "-"
					if s.Name != nil {
						name = s.Name.Name
					}
					fmt.Fprintf(b, "  import %s name=%s path=%s doc=%s comment=%s\n", l.pos(s.Pos()), name, s.Path.Value, texts(s.Doc), texts(s.Comment))
				case *ast.ValueSpec:
					fmt.Fprintf(b, "  value %s names=%s values=%d doc=%s comment=%s\n", l.pos(s.Pos()), names(s.Names), len(s.Values), texts(s.Doc), texts(s.Comment))
				case *ast.TypeSpec:
					fmt.Fprintf(b, "  type %s name=%s tparams=%d alias=%v doc=%s comment=%s\n", l.pos(s.Pos()), s.Name.Name, s.TypeParams.NumFields(), s.Assign.IsValid(), texts(s.Doc), texts(s.Comment))
				}
			}
		case *ast.FuncDecl:
			fmt.Fprintf(b, "decl func %s name=%s recv=%d body=%v doc=%s\n", l.pos(d.Pos()), d.Name.Name, d.Recv.NumFields(), d.Body != nil, texts(d.Doc))
		}
	}
	ast.Inspect(f, func(n ast.Node) bool {
		if st, ok := n.(*ast.StructType); ok {
			for _, field := range st.Fields.List {
				tag := "-"
				if field.Tag != nil {
					tag = field.Tag.Value
				}
				fmt.Fprintf(b, "field %s names=%s tag=%s doc=%s comment=%s\n", l.pos(field.Pos()), names(field.Names), tag, texts(field.Doc), texts(field.Comment))
			}
		}
		return true
	})

	h := fnv.New64a()
	ast.Inspect(f, func(n ast.Node) bool {
		if n == nil {
			return false
		}
		line := l.node(n) + "\n"
		if full {
			b.WriteString("node " + line)
		} else {
			h.Write([]byte(line))
		}
		return true
	})
	if !full {
		fmt.Fprintf(b, "tree %016x\n", h.Sum64())
	}

	// Printed forms, with the comments attached to nodes taken away: the
	// printer would show them, and printed forms leave comments out.
	ast.Inspect(f, func(n ast.Node) bool {
		switch n := n.(type) {
		case *ast.Field:
			n.Doc, n.Comment = nil, nil
		case *ast.ValueSpec:
			n.Doc, n.Comment = nil, nil
		case *ast.TypeSpec:
			n.Doc, n.Comment = nil, nil
		case *ast.GenDecl:
			n.Doc = nil
		}
		return true
	})
	ast.Inspect(f, func(n ast.Node) bool {
		switch n := n.(type) {
		case *ast.CompositeLit:
			fmt.Fprintf(b, "complit %s %s\n", l.pos(n.Pos()), printed(n))
		case *ast.Field:
			if n.Type != nil {
				fmt.Fprintf(b, "fieldtype %s %s\n", l.pos(n.Type.Pos()), printed(n.Type))
			}
		case *ast.TypeSpec:
			fmt.Fprintf(b, "typespec %s %s\n", l.pos(n.Type.Pos()), printed(n.Type))
		}
		return true
	})
	return b.String()
}
