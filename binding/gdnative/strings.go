package gdnative

// #include "cvalues.h"
import "C"

import (
	"unicode/utf8"
	"unsafe"
)

// goString copies an engine string into a Go text. The engine's wide
// characters are 32-bit code points; one that is not a valid code point
// becomes the replacement character.
func goString(s *C.godot_string) string {
	var size C.godot_int
	wide := C.q_string_wide(s, &size)
	if size <= 0 || wide == nil {
		return ""
	}
	units := unsafe.Slice((*uint32)(unsafe.Pointer(wide)), int(size))
	n := 0
	ascii := true
	for _, u := range units {
		if u >= utf8.RuneSelf {
			ascii = false
		}
		n += utf8.RuneLen(toRune(u))
	}
	buf := make([]byte, 0, n)
	if ascii {
		for _, u := range units {
			buf = append(buf, byte(u))
		}
	} else {
		for _, u := range units {
			buf = utf8.AppendRune(buf, toRune(u))
		}
	}
	// The bytes are never written again: the text may take them over.
	return *(*string)(unsafe.Pointer(&buf))
}

func toRune(u uint32) rune {
	r := rune(u)
	if u > utf8.MaxRune || !utf8.ValidRune(r) {
		return utf8.RuneError
	}
	return r
}

// engineString is a new engine string holding s, to be released with
// destroyString.
func engineString(s string) C.godot_string {
	var gs C.godot_string
	C.q_string_new(&gs, stringData(s), C.godot_int(len(s)))
	return gs
}

func destroyString(s *C.godot_string) { C.q_string_destroy(s) }
