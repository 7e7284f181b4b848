package game_test

// godot::register
type Probe struct{}
