package game

// godot::register
type Player struct{}

// godot::destructor(Player)
func DestroyPlayer(p *Player) {}
