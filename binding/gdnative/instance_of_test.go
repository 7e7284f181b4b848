package gdnative

import "testing"

func TestUserValueUnwrapsTheGeneratedWrapperOnly(t *testing.T) {
	type player struct{ name string }
	type wrapper struct{ class *player }
	type otherField struct{ value *player }
	type notPointer struct{ class player }
	p := &player{name: "p"}
	if got := userValue(&wrapper{class: p}); got != p {
		t.Errorf("userValue(&wrapper) = %v, want the *player it holds", got)
	}
	for _, v := range []any{p, &otherField{value: p}, &notPointer{}, wrapper{class: p}, (*wrapper)(nil), "text", nil} {
		if got := userValue(v); got != v {
			t.Errorf("userValue(%#v) = %#v, want it unchanged", v, got)
		}
	}
}
