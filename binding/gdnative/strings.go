package gdnative

// #include "cvalues.h"
import "C"

import (
	"unicode/utf8"
	"unsafe"
)

// goString copies an engine string into a Go text; s stays the caller's.
// The engine's wide characters are 32-bit code points; one that is not a
// valid code point becomes the replacement character.
func goString(s C.godot_string) string {
	wide := C.q_string_wide(s)
	if wide.size <= 0 || wide.text == nil {
		return ""
	}
	units := unsafe.Slice((*uint32)(unsafe.Pointer(wide.text)), int(wide.size))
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

// destroyString releases an engine string that Go holds.
func destroyString(s C.godot_string) { C.q_string_destroy(s) }
