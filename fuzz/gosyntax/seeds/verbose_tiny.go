package tiny

// godot::register
type T struct{}
