package game

import "quillon.local/binding/gdnative"

// godot::register
type Player struct {
	Speed gdnative.Real   `hint:"range"`
	Name  gdnative.String `rset_type:"everyone"`
}
