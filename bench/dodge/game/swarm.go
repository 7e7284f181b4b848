// Package bench holds what the dodging game's benchmark adds to the game:
// the enemies stepped by one Go node instead of each its own, and an enemy
// whose step does nothing, which shows what a call into Go costs. The game's
// own classes (package dodge) are in the same library.
package bench

import (
	"math"
	"time"
	"unsafe"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
	_ "quillon.local/examples/dodge" // the game's classes, registered beside these
)

//go:generate quillc generate

// flyer is one enemy that a Swarm steps: the engine objects it calls, and
// its own state.
type flyer struct {
	body  *godot.RigidBody2D
	wings *godot.Node2D
	phase float64
}

// Swarm steps every enemy it has adopted in its one _physics_process, as
// the game's Enemy steps itself: the way a Go developer who counts calls
// into Go writes it, since each call from the engine crosses from C to Go.
//
// godot::register
type Swarm struct {
	godot.Node

	flyers []flyer
	index  map[unsafe.Pointer]int
}

// NewSwarm makes an empty swarm.
//
// godot::constructor(Swarm)
func NewSwarm() *Swarm { return &Swarm{index: map[unsafe.Pointer]int{}} }

// Adopt adds the enemy node (a RigidBody2D with a Node2D child Body, and no
// script) to the swarm; it leaves the swarm when it leaves the tree.
func (s *Swarm) Adopt(enemy *godot.Node) {
	body, ok := godot.ObjectAs[*godot.RigidBody2D](enemy)
	if !ok {
		panic("bench: a swarm adopts RigidBody2D nodes")
	}
	node, err := enemy.GetNode("Body")
	if err != nil {
		panic(err)
	}
	wings, ok := godot.ObjectAs[*godot.Node2D](node)
	if !ok {
		panic("bench: an enemy's Body is no Node2D")
	}
	s.index[enemy.EngineObject().Pointer()] = len(s.flyers)
	s.flyers = append(s.flyers, flyer{body: body, wings: wings})
	enemy.Connect(godot.NodeSignalTreeExiting, s, "Release", gdnative.Array{enemy}, 0)
}

// Release drops the enemy from the swarm.
func (s *Swarm) Release(enemy *godot.Node) {
	p := enemy.EngineObject().Pointer()
	i, ok := s.index[p]
	if !ok {
		return
	}
	last := len(s.flyers) - 1
	s.flyers[i] = s.flyers[last]
	s.index[s.flyers[i].body.EngineObject().Pointer()] = i
	s.flyers = s.flyers[:last]
	delete(s.index, p)
}

// Count is the number of enemies in the swarm.
func (s *Swarm) Count() int { return len(s.flyers) }

// PhysicsProcess flaps every enemy's wings, as Enemy's own step does.
//
// godot::export as _physics_process
func (s *Swarm) PhysicsProcess(delta float64) {
	for i := range s.flyers {
		f := &s.flyers[i]
		v := f.body.GetLinearVelocity()
		f.phase += delta * float64(v.Length()) / 20
		f.wings.SetScale(gdnative.Vector2{X: 1, Y: gdnative.Real(1 + 0.25*math.Sin(f.phase))})
	}
}

// Profile runs the swarm's step `steps` times in three ways and returns
// the nanoseconds per enemy of each: the whole step; its two engine calls
// alone (the same calls, with a fixed scale); its own arithmetic alone (on
// the velocities read once before).
func (s *Swarm) Profile(steps int) gdnative.Array {
	const delta = 1.0 / 60
	n := float64(steps * len(s.flyers))
	if n == 0 {
		return gdnative.Array{0.0, 0.0, 0.0}
	}
	start := time.Now()
	for range steps {
		s.PhysicsProcess(delta)
	}
	whole := time.Since(start)

	start = time.Now()
	for range steps {
		for i := range s.flyers {
			f := &s.flyers[i]
			_ = f.body.GetLinearVelocity()
			f.wings.SetScale(gdnative.Vector2{X: 1, Y: 1})
		}
	}
	engine := time.Since(start)

	velocities := make([]gdnative.Vector2, len(s.flyers))
	for i := range s.flyers {
		velocities[i] = s.flyers[i].body.GetLinearVelocity()
	}
	var sink gdnative.Vector2
	start = time.Now()
	for range steps {
		for i := range s.flyers {
			f := &s.flyers[i]
			v := velocities[i]
			f.phase += delta * float64(v.Length()) / 20
			sink = gdnative.Vector2{X: 1, Y: gdnative.Real(1 + 0.25*math.Sin(f.phase))}
		}
	}
	own := time.Since(start)
	velocities[0] = sink
	return gdnative.Array{float64(whole) / n, float64(engine) / n, float64(own) / n}
}
