// Package game is a small game written against the quillon binding: a
// player that moves, jumps and takes hits, and the enemies that chase it.
package game

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

//go:generate quillc generate

// Player is the character the user steers.
//
// godot::register as Hero
type Player struct {
	godot.KinematicBody2D

	// Speed in pixels per second.
	Speed gdnative.Real `hint:"range" hint_string:"0,1000,10" usage:"default"`
	// Lives left before the game is over.
	Lives gdnative.Int `hint:"range" hint_string:"0,9"`
	// godot::export as player_name
	Name gdnative.String `usage:"default" rset_type:"remote"`
	// Invincible while the hit animation plays.
	Invincible gdnative.Bool `hint:"none"`
	// Spawn is where the player starts a level.
	Spawn gdnative.Vector2 `usage:"storage"`

	// hit is emitted when an enemy touches the player.
	hit gdnative.Signal

	jumps int
	x, y  float64
}

// pausedSignal is declared at package level, so every class of the package
// offers it.
var pausedSignal = gdnative.Signal{Name: "paused"}

// NewPlayer makes a player at full health.
//
// godot::constructor(Player)
func NewPlayer() *Player {
	return &Player{
		Speed: 200,
		Lives: 3,
		Name:  "hero",
		hit: gdnative.Signal{
			Name: "hit",
			Args: []*gdnative.SignalArgument{
				gdnative.NewSignalArgument("damage", gdnative.VariantTypeInt), // how much it hurt
			},
			DefaultArgs: []*gdnative.Variant{},
		},
	}
}

// VReady is called when the player enters the scene tree.
func (p *Player) VReady() {
	p.jumps = 0
}

// PhysicsProcess moves the player every physics frame. The V prefix only
// lower-cases the rest of the name (VPhysicsProcess would be
// _physicsprocess), so the engine's two-word name is given as an alias.
//
// godot::export as _physics_process
func (p *Player) PhysicsProcess(delta float64) {
	p.x += float64(p.Speed) * delta
}

// Jump starts a jump of the given height and says whether it was allowed.
func (p *Player) Jump(height gdnative.Real) bool {
	if p.jumps >= 2 {
		return false
	}
	p.jumps++
	return true
}

// Move shifts the player by dx, dy, in the engine too: SetPosition is the
// engine's Node2D.set_position, promoted from the embedded class.
func (p *Player) Move(dx, dy gdnative.Real) {
	p.x += float64(dx)
	p.y += float64(dy)
	p.SetPosition(gdnative.Vector2{X: gdnative.Real(p.x), Y: gdnative.Real(p.y)})
}

// Position returns where the engine has the player.
func (p *Player) Position() (float64, float64) {
	at := p.GetPosition()
	return float64(at.X), float64(at.Y)
}

// Greeting is the text shown above the player's head.
func (p *Player) Greeting(prefix string) string {
	return prefix + string(p.Name)
}

// takeHit loses a life unless the player is invincible, and tells the
// scripts connected to its hit signal.
//
// godot::export as take_hit
func (p *Player) takeHit(damage int) int {
	if p.Invincible {
		return int(p.Lives)
	}
	p.Lives -= gdnative.Int(damage)
	p.EmitSignal("hit", damage)
	return int(p.Lives)
}

// reset is internal: not exported, not annotated, never registered.
func (p *Player) reset() {
	p.jumps = 0
}
