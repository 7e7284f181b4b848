package engine

import "testing"

func TestFromWide(t *testing.T) {
	for _, c := range []struct {
		name  string
		units []uint32
		want  string
	}{
		{"empty", nil, ""},
		{"ASCII", []uint32{'H', 'i', '!'}, "Hi!"},
		{"every UTF-8 length", []uint32{'a', 0xE9, 0x4E16, 0x1F600}, "aé世😀"},
		{"a surrogate is no code point", []uint32{'a', 0xD800, 'b'}, "a\uFFFDb"},
		{"past U+10FFFF", []uint32{0x110000, 0xFFFFFFFF}, "\uFFFD\uFFFD"},
	} {
		if got := fromWide(c.units); got != c.want {
			t.Errorf("%s: fromWide(%x) = %q, want %q", c.name, c.units, got, c.want)
		}
	}
}
