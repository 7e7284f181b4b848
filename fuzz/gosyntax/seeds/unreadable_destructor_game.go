package game

// godot::register
type Player struct{}

// godot::destructor((Enemy))
func DestroyEnemy() {}
