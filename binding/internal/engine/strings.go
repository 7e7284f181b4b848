package engine

// #include "engine.h"
import "C"

import (
	"sync/atomic"
	"unicode/utf8"
	"unsafe"
)

// String is an engine string (a godot_string): one pointer to characters
// that the engine counts references to. Convert a package's own C form
// with unsafe: *(*engine.String)(unsafe.Pointer(&s)).
type String struct{ p unsafe.Pointer }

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
	if layout.Load() == layoutKnown {
		// The characters are read in place: no call into C.
		if s.p == nil {
			return ""
		}
		n := *(*uint32)(unsafe.Add(s.p, -4))
		if n <= 1 {
			return ""
		}
		return fromWide(unsafe.Slice((*uint32)(s.p), int(n-1)))
	}
	wide := C.qe_string_wide(s.c())
	if wide.size <= 0 || wide.text == nil {
		return ""
	}
	learnLayout(s, wide)
	return fromWide(unsafe.Slice((*uint32)(unsafe.Pointer(wide.text)), int(wide.size)))
}

// The engine's string is a pointer to its characters, which end in a
// zero; the 32-bit word before them holds their count with the zero. Once
// a string of the engine showed that layout, GoString reads strings in
// place. The first strings it reads are asked of the engine, and compared
// with what the layout says; a string that does not match turns the
// reading in place off for good.
var layout atomic.Int32

const (
	layoutUnknown = iota
	layoutKnown
	layoutOther
)

// learnLayout compares what the engine told of s, which is not empty,
// with the layout.
func learnLayout(s String, wide C.qe_wide_text) {
	if layout.Load() != layoutUnknown {
		return
	}
	if s.p == unsafe.Pointer(wide.text) && int64(*(*uint32)(unsafe.Add(s.p, -4))) == int64(wide.size)+1 &&
		*(*uint32)(unsafe.Add(s.p, 4*int(wide.size))) == 0 {
		layout.CompareAndSwap(layoutUnknown, layoutKnown)
	} else {
		layout.Store(layoutOther)
	}
}

// TakeString is GoString of an engine string that it then destroys.
func TakeString(s String) string {
	t := GoString(s)
	s.Destroy()
	return t
}

// fromWide is the UTF-8 text of wide characters.
func fromWide(units []uint32) string {
	ascii := true
	for _, u := range units {
		if u >= utf8.RuneSelf {
			ascii = false
			break
		}
	}
	var buf []byte
	if ascii {
		buf = make([]byte, len(units))
		for i, u := range units {
			buf[i] = byte(u)
		}
	} else {
		n := 0
		for _, u := range units {
			n += utf8.RuneLen(toRune(u))
		}
		buf = make([]byte, 0, n)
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

// variantTypeString is the engine's type of a text variant, which holds
// its engine string in its own bytes after the type word.
const variantTypeString = 4

// NewStringVariant makes a variant of the engine string of text (see
// NewString), owned by the caller. The variant takes the new string over:
// no copy is made.
func NewStringVariant(text string) Variant {
	s := NewString(text)
	return Variant{variantTypeString, uint64(uintptr(s.p))}
}

// VariantString reads a variant as a text, as the engine converts it.
func VariantString(v *Variant) string {
	if uint32(v[0]) == variantTypeString { // the type: the first word's low half
		return GoString(*(*String)(unsafe.Pointer(&v[1])))
	}
	s := C.qe_variant_as_string((*C.godot_variant)(unsafe.Pointer(v)))
	return TakeString(*(*String)(unsafe.Pointer(&s)))
}
