package a

// godot::register
type Alpha struct{}
