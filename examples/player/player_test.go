package game

import (
	"math"
	"testing"

	"quillon.local/binding/godot"
	"quillon.local/binding/godottest"
)

// Run with `quillc test` in this directory: the tests run inside the
// engine, where the Hero is a node of the scene tree.

func TestJumpAllowsADoubleJumpOnly(t *testing.T) {
	p := NewPlayer()
	for i, want := range []bool{true, true, false, false} {
		if got := p.Jump(3); got != want {
			t.Errorf("jump %d: Jump = %v, want %v", i+1, got, want)
		}
	}
	p.reset()
	if !p.Jump(3) {
		t.Error("no jump after reset")
	}
}

// hero adds a Hero to the test's scene and returns it as the engine sees
// it.
func hero(t *testing.T) (*godot.Object, *godot.Node2D) {
	t.Helper()
	o := godottest.New(t, "Hero")
	node, ok := godot.ObjectAs[*godot.Node2D](o)
	if !ok {
		t.Fatal("a Hero is no Node2D")
	}
	godottest.Scene(t).AddChild(node, false)
	return o, node
}

func TestHeroRunsAtItsSpeedEachPhysicsFrame(t *testing.T) {
	o, node := hero(t)
	o.Set("Speed", 120.0)
	godottest.PhysicsFrames(t, 3)
	// Move puts the engine's node where the Go value is.
	if _, err := o.Call("Move", 0.0, 0.0); err != nil {
		t.Fatal(err)
	}
	step := 1 / float64(godot.Engine().GetIterationsPerSecond())
	if x := float64(node.GetPosition().X); math.Abs(x-3*120*step) > 1e-3 {
		t.Errorf("after 3 physics frames at 120 px/s the hero is at x=%v, want %v", x, 3*120*step)
	}
}

func TestHitsCostLivesUnlessInvincible(t *testing.T) {
	o, _ := hero(t)
	for _, tt := range []struct {
		invincible bool
		want       int64
	}{{false, 2}, {true, 2}, {false, 1}} {
		o.Set("Invincible", tt.invincible)
		lives, err := o.Call("take_hit", 1)
		if err != nil || lives != tt.want {
			t.Errorf("take_hit (invincible %v) = %v, %v; want %d lives", tt.invincible, lives, err, tt.want)
		}
	}
}

func BenchmarkGreeting(b *testing.B) {
	o := godottest.New(b, "Hero")
	node, _ := godot.ObjectAs[*godot.Node](o)
	defer node.Free()
	for i := 0; i < b.N; i++ {
		o.Call("Greeting", "hello, ")
	}
}
