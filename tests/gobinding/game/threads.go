package game

import (
	"sync/atomic"

	"quillon.local/binding/godot"
)

// bumps counts the Bump calls of every Counter, from whichever thread.
var bumps atomic.Int64

// Counter is called from several engine threads at once.
//
// godot::register
type Counter struct {
	godot.Reference

	count atomic.Int64
}

// Add adds two numbers; it keeps nothing.
func (c *Counter) Add(a, b int) int { return a + b }

// Bump counts one call, on the instance and for all of them, and returns the
// instance's count after it.
func (c *Counter) Bump() int64 {
	bumps.Add(1)
	return c.count.Add(1)
}

// Bumps returns the number of Bump calls of all instances.
func (c *Counter) Bumps() int64 { return bumps.Load() }

// Count returns the number of Bump calls.
func (c *Counter) Count() int64 { return c.count.Load() }

// Greet returns a greeting, a String argument and result.
func (c *Counter) Greet(name string) string { return "hello, " + name }
