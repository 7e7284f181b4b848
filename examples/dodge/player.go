// Package dodge is a small arcade game written in Go: the player dodges the
// enemies that come from the screen's edges for as long as it can, and
// scores a point for every second it lives. Its scenes are in project/.
package dodge

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

//go:generate quillc generate

// playerColor is the colour the player is drawn in.
var playerColor = gdnative.Color{R: 0.98, G: 0.82, B: 0.25, A: 1}

// Player is the creature the user steers with the arrow keys (the ui_left,
// ui_right, ui_up and ui_down actions). It emits hit when an enemy touches
// it.
//
// godot::register
type Player struct {
	godot.Area2D

	// Speed in pixels per second.
	Speed gdnative.Real `hint:"range" hint_string:"0,1000,10"`
	// Radius of the drawn body in pixels.
	Radius gdnative.Real `hint:"range" hint_string:"4,64"`

	hit gdnative.Signal

	screen gdnative.Vector2
	shape  *godot.CollisionShape2D
}

// NewPlayer makes a player of the usual speed.
//
// godot::constructor(Player)
func NewPlayer() *Player {
	return &Player{Speed: 400, Radius: 24, hit: gdnative.Signal{Name: "hit"}}
}

// VReady hides the player until a game starts.
func (p *Player) VReady() {
	p.screen = p.GetViewportRect().Size
	p.shape = node[*godot.CollisionShape2D](p, "CollisionShape2D")
	p.Hide()
}

// VProcess moves the player as the arrow keys say, inside the screen.
func (p *Player) VProcess(delta float64) {
	input := godot.Input()
	var velocity gdnative.Vector2
	if input.IsActionPressed("ui_right") {
		velocity.X++
	}
	if input.IsActionPressed("ui_left") {
		velocity.X--
	}
	if input.IsActionPressed("ui_down") {
		velocity.Y++
	}
	if input.IsActionPressed("ui_up") {
		velocity.Y--
	}
	if velocity == (gdnative.Vector2{}) {
		return
	}
	at := p.GetPosition().Add(velocity.Normalized().MulScalar(p.Speed * gdnative.Real(delta)))
	at.X = max(0, min(at.X, p.screen.X))
	at.Y = max(0, min(at.Y, p.screen.Y))
	p.SetPosition(at)
}

// VDraw draws the player: a round body with two eyes.
func (p *Player) VDraw() {
	r := float64(p.Radius)
	p.DrawCircle(gdnative.Vector2{}, r, playerColor)
	eye := gdnative.Color{R: 0.1, G: 0.1, B: 0.15, A: 1}
	p.DrawCircle(gdnative.Vector2{X: p.Radius / -2.5, Y: p.Radius / -3}, r/6, eye)
	p.DrawCircle(gdnative.Vector2{X: p.Radius / 2.5, Y: p.Radius / -3}, r/6, eye)
}

// Start puts the player at at and lets enemies hit it again.
func (p *Player) Start(at gdnative.Vector2) {
	p.SetPosition(at)
	p.Show()
	p.shape.SetDisabled(false)
}

// OnBodyEntered is the player's body_entered: an enemy touched it.
func (p *Player) OnBodyEntered(body *godot.Node) {
	p.Hide()
	p.EmitSignal("hit")
	// The physics server is in the middle of its step: the shape is turned
	// off once it is done.
	p.shape.DeferSet("disabled", true)
}
