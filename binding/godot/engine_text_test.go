package godot

import "testing"

func TestValidText(t *testing.T) {
	tests := []struct{ in, want string }{
		{"plain é \ufffd", "plain é \ufffd"},
		{"x\xed\xa0\x80y", "x\ufffdy"},             // a lone surrogate, as the engine writes it
		{"a\xf4\x90\x80\x80b", "a\ufffdb"},         // U+110000
		{"a\xfc\x80\x80\x80\x80\x80b", "a\ufffdb"}, // a six-byte sequence
		{"a\xed\xa0", "a\ufffd"},                   // cut short
		{"\x80\x80", "\ufffd\ufffd"},               // stray continuation bytes
	}
	for _, tt := range tests {
		if got := validText(tt.in); got != tt.want {
			t.Errorf("validText(%q) = %q, want %q", tt.in, got, tt.want)
		}
	}
}
