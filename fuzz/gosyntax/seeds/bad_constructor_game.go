package game

// godot::register
type Enemy struct{}

// godot::register
type Player struct{}

// godot::constructor((Enemy))
func odd() {}

// godot::constructor(Player)
func NewPlayer(name string) *Player { return &Player{} }
