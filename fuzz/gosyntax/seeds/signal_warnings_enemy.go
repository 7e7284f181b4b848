package game

import "quillon.local/binding/gdnative"

// godot::register
type Enemy struct{}

// godot::constructor(Enemy)
func NewEnemy() *Enemy {
	_ = gdnative.Signal{Args: enemyArgs(), Name: "died"}
	return &Enemy{}
}

func enemyArgs() []*gdnative.SignalArgument { return nil }
