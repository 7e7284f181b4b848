package gdnative

import "testing"

// A panic's place and stack name the game's code only: not the runtime's,
// the standard library's or the binding's.
func TestIsUserFunction(t *testing.T) {
	for _, c := range []struct {
		name string
		user bool
	}{
		{"example.com/game.(*Enemy).Aim", true},
		{"quillon.local/tests/gobinding/game.NewFragile", true},
		{"main.main", true},
		{"main.(*Player).Jump.func1", true},
		{"runtime.panicmem", false},
		{"runtime.gopanic", false},
		{"fmt.Sprintf", false},
		{"encoding/json.Marshal", false},
		{"quillon.local/binding/godot.(*Object).ptr", false},
		{"quillon.local/binding/gdnative.callMethod", false},
		{"", false},
	} {
		if got := isUserFunction(c.name); got != c.user {
			t.Errorf("isUserFunction(%q) = %v, want %v", c.name, got, c.user)
		}
	}
}
