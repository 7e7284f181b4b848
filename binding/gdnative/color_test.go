package gdnative

import "testing"

// ColorFromHTML reads what the engine's Color(String) reads (the engine
// comparison draws valid codes); these are the texts it refuses, each
// giving opaque black, and the short forms.
func TestColorFromHTML(t *testing.T) {
	black := Color{0, 0, 0, 1}
	for _, tc := range []struct {
		code string
		want Color
		ok   bool
	}{
		{"#ff8000", Color8(255, 128, 0, 255), true},
		{"80FF8000", Color8(255, 128, 0, 128), true},
		{"f80", Color8(255, 136, 0, 255), true},
		{"#8f80", Color8(255, 136, 0, 136), true},
		{"", black, false},
		{"#", black, false},
		{"ff800", black, false},
		{"#1234567", black, false},
		{"#ff800080x", black, false},
		{"gg8000", black, false},
		{"-f8000", black, false},
		{"+f8000", black, false},
		{" ff800", black, false},
		{"#0x8000", black, false},
		{"##f80", black, false},
	} {
		if got, ok := ColorFromHTML(tc.code); got != tc.want || ok != tc.ok {
			t.Errorf("ColorFromHTML(%q) = %v, %v; want %v, %v", tc.code, got, ok, tc.want, tc.ok)
		}
	}
}
