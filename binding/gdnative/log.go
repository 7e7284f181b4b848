package gdnative

/*
#include <stdlib.h>
#include <quillon/log/log_api.h>
#include "cvalues.h"
*/
import "C"

import (
	"fmt"
	"os"
	"runtime"
	"strings"
	"unsafe"

	"quillon.local/binding/internal/engine"
)

// site is a place in Go code that a warning or an error names.
type site struct {
	function, file string
	line           int
}

// callerSite is the Go function, file and line skip frames above its
// caller.
func callerSite(skip int) site {
	pc, file, line, ok := runtime.Caller(skip + 1)
	if !ok {
		return site{function: "unknown"}
	}
	s := site{function: "unknown", file: file, line: line}
	if fn := runtime.FuncForPC(pc); fn != nil {
		s.function = fn.Name()
	}
	return s
}

// panicFrames are the frames of the user's code in the stack of the panic
// being recovered, innermost first, from inside a deferred function: the
// frames below the runtime's panic machinery, without the runtime's own,
// the binding's (its packages and the generated wrappers) and those of
// Go's standard library.
func panicFrames() []runtime.Frame {
	pcs := make([]uintptr, 64)
	n := runtime.Callers(3, pcs)
	frames := runtime.CallersFrames(pcs[:n])
	var user []runtime.Frame
	inPanic := false
	for {
		f, more := frames.Next()
		if f.Function == "runtime.gopanic" {
			inPanic = true
		} else if inPanic && isUserFrame(f) {
			user = append(user, f)
		}
		if !more {
			return user
		}
	}
}

// bindingPackages is the import path prefix of the binding's packages.
const bindingPackages = "quillon.local/binding/"

// isUserFrame tells whether f is the game's code: not the binding's, the
// generated wrappers' (files ending in .gen.go) nor the standard
// library's and the runtime's (a package path without a dot in its first
// element), except package main.
func isUserFrame(f runtime.Frame) bool {
	return isUserFunction(f.Function) && !strings.HasSuffix(f.File, ".gen.go")
}

func isUserFunction(name string) bool {
	if name == "" || strings.HasPrefix(name, bindingPackages) {
		return false
	}
	if strings.HasPrefix(name, "main.") {
		return true
	}
	first, _, nested := strings.Cut(name, "/")
	return nested && strings.Contains(first, ".")
}

// userCallerSite is the place in the game's code that called into the
// binding: the first caller outside the binding's packages. When that is
// the generated wrapper of a registered method, the user's method is named
// instead.
func userCallerSite() site {
	pcs := make([]uintptr, 32)
	n := runtime.Callers(2, pcs)
	frames := runtime.CallersFrames(pcs[:n])
	for {
		f, more := frames.Next()
		if f.Function != "" && !strings.HasPrefix(f.Function, bindingPackages) {
			if m := registry.methodWrappedBy(f.Function); m != nil {
				return m.site
			}
			return site{function: f.Function, file: f.File, line: f.Line}
		}
		if !more {
			return callerSite(1)
		}
	}
}

// panicSite is where the panic being recovered happened in the user's
// code: the innermost user frame; the zero site when there is none.
func panicSite(frames []runtime.Frame) site {
	if len(frames) == 0 {
		return site{}
	}
	return site{function: frames[0].Function, file: frames[0].File, line: frames[0].Line}
}

// stackText is frames as Go's traces print them, one function and its
// place per frame.
func stackText(frames []runtime.Frame) string {
	var b strings.Builder
	b.WriteString("\nGo stack of the panic (user code):")
	for _, f := range frames {
		fmt.Fprintf(&b, "\n%s(...)\n\t%s:%d", f.Function, f.File, f.Line)
	}
	return b.String()
}

func logLine(text string, at site, error bool) {
	if !engine.Ready() {
		kind := "WARNING"
		if error {
			kind = "ERROR"
		}
		fmt.Fprintf(os.Stderr, "%s: %s: %s\n   At: %s:%d.\n", kind, at.function, text, at.file, at.line)
		return
	}
	t, f, p := C.CString(text), C.CString(at.function), C.CString(at.file)
	defer C.free(unsafe.Pointer(t))
	defer C.free(unsafe.Pointer(f))
	defer C.free(unsafe.Pointer(p))
	if error {
		C.quillon_log_error(t, f, p, C.int32_t(at.line))
	} else {
		C.quillon_log_warning(t, f, p, C.int32_t(at.line))
	}
}

// report writes an error of the binding on the engine console, at at.
func report(at site, format string, args ...any) {
	logLine(fmt.Sprintf(format, args...), at, true)
}

// Print writes the values on the engine console as one line, formatted as
// fmt.Sprint formats them.
func Print(values ...any) {
	text := fmt.Sprint(values...)
	if !engine.Ready() {
		fmt.Fprintln(os.Stderr, text)
		return
	}
	t := C.CString(text)
	defer C.free(unsafe.Pointer(t))
	C.quillon_log_println(t)
}

// Warning writes the values on the engine console as a warning that names
// the Go function, file and line that called Warning.
func Warning(values ...any) { logLine(fmt.Sprint(values...), callerSite(1), false) }

// Error writes the values on the engine console as an error that names the
// Go function, file and line that called Error.
func Error(values ...any) { logLine(fmt.Sprint(values...), callerSite(1), true) }
