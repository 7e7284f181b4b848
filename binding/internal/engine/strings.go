package engine

// #include "engine.h"
import "C"

import (
	"unicode/utf8"
	"unsafe"
)

// String is an engine string (a godot_string): one pointer to characters
// that the engine counts references to. Convert a package's own C form
// with unsafe: *(*engine.String)(unsafe.Pointer(&s)).
type String struct{ p uintptr }

// Variant is an engine variant (a godot_variant), in the layout of the
// binding's own Variant.
type Variant [3]uint64

// The forms here have the engine's sizes: a difference makes one of each
// pair negative, which does not compile.
const (
	_, _ = unsafe.Sizeof(String{}) - C.sizeof_godot_string, C.sizeof_godot_string - unsafe.Sizeof(String{})
	_, _ = unsafe.Sizeof(Variant{}) - C.sizeof_godot_variant, C.sizeof_godot_variant - unsafe.Sizeof(Variant{})
)

func (s String) c() C.godot_string { return *(*C.godot_string)(unsafe.Pointer(&s)) }

// chars is the address of a text's bytes for C, which reads them only
// during the call; nil for the empty text.
func chars(s string) *C.char {
	if len(s) == 0 {
		return nil
	}
	return (*C.char)(unsafe.Pointer(unsafe.StringData(s)))
}

// NewString makes an engine string of text, which the caller owns
// (Destroy it). Invalid UTF-8 becomes U+FFFD, one per byte, as Go's range
// loop decodes it; the engine's string ends before a NUL byte.
func NewString(text string) String {
	s := C.qe_string_new(chars(text), C.int(len(text)))
	return *(*String)(unsafe.Pointer(&s))
}

// Destroy releases the caller's engine string.
func (s String) Destroy() { C.qe_string_destroy(s.c()) }

// GoString copies an engine string into a Go text; s stays the caller's.
// The engine's wide characters are 32-bit code points; one that is not a
// valid code point becomes U+FFFD.
func GoString(s String) string {
	wide := C.qe_string_wide(s.c())
	if wide.size <= 0 || wide.text == nil {
		return ""
	}
	return fromWide(unsafe.Slice((*uint32)(unsafe.Pointer(wide.text)), int(wide.size)))
}

// TakeString is GoString of an engine string that it then destroys.
func TakeString(s String) string {
	t := GoString(s)
	s.Destroy()
	return t
}

// fromWide is the UTF-8 text of wide characters.
func fromWide(units []uint32) string {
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
	return unsafe.String(unsafe.SliceData(buf), len(buf))
}

func toRune(u uint32) rune {
	r := rune(u)
	if u > utf8.MaxRune || !utf8.ValidRune(r) {
		return utf8.RuneError
	}
	return r
}

// NewStringVariant makes a variant of the engine string of text (see
// NewString), owned by the caller.
func NewStringVariant(text string) Variant {
	v := C.qe_variant_new_string(chars(text), C.int(len(text)))
	return *(*Variant)(unsafe.Pointer(&v))
}

// VariantString reads a variant as a text, as the engine converts it.
func VariantString(v *Variant) string {
	s := C.qe_variant_as_string((*C.godot_variant)(unsafe.Pointer(v)))
	return TakeString(*(*String)(unsafe.Pointer(&s)))
}
