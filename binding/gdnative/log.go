package gdnative

/*
#include <stdlib.h>
#include "runtime/log/log_api.h"
#include "cvalues.h"
*/
import "C"

import (
	"fmt"
	"os"
	"runtime"
	"strings"
	"unsafe"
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

// panicSite is where the panic being recovered happened: the first frame
// below the runtime's panic machinery, from inside a deferred function.
func panicSite() site {
	pcs := make([]uintptr, 32)
	n := runtime.Callers(2, pcs)
	frames := runtime.CallersFrames(pcs[:n])
	inPanic := false
	for {
		f, more := frames.Next()
		if strings.HasPrefix(f.Function, "runtime.") {
			inPanic = inPanic || f.Function == "runtime.gopanic"
		} else if inPanic {
			return site{function: f.Function, file: f.File, line: f.Line}
		}
		if !more {
			return site{}
		}
	}
}

// engineReady tells whether the engine has initialised the library; before
// that, and after it terminates, output goes to standard error.
func engineReady() bool { return C.q_ready() != 0 }

func logLine(text string, at site, error bool) {
	if !engineReady() {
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
	if !engineReady() {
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
