package godot

import "unicode/utf8"

// validText makes the bytes that the engine's utf8() wrote for a string
// valid UTF-8, as the dynamic calls read strings: the engine encodes each of
// its 32-bit characters, also those that are no code point (a lone
// surrogate, one past U+10FFFF), in a sequence of up to six bytes, and each
// such character becomes one U+FFFD.
func validText(text string) string {
	if utf8.ValidString(text) {
		return text
	}
	buf := make([]byte, 0, len(text))
	for i := 0; i < len(text); {
		if r, n := utf8.DecodeRuneInString(text[i:]); r != utf8.RuneError || n > 1 {
			buf = append(buf, text[i:i+n]...)
			i += n
			continue
		}
		buf = utf8.AppendRune(buf, utf8.RuneError)
		i += engineSequence(text[i:])
	}
	return string(buf)
}

// engineSequence is the length of the sequence the engine wrote for one
// character at the start of s: its lead byte's length, cut at the first
// byte that does not continue it.
func engineSequence(s string) int {
	n := 1
	switch c := s[0]; {
	case c >= 0xFC && c <= 0xFD:
		n = 6
	case c >= 0xF8:
		n = 5
	case c >= 0xF0:
		n = 4
	case c >= 0xE0:
		n = 3
	case c >= 0xC0:
		n = 2
	}
	i := 1
	for i < n && i < len(s) && s[i]&0xC0 == 0x80 {
		i++
	}
	return i
}
