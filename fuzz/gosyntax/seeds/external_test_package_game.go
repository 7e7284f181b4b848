package game

// godot::register
type Player struct{}
