// Package game is the Go class that the binding benchmark calls from
// GDScript: the same two methods as the C++ example's Player (add and
// greet), and the Go runtime's allocation count, read before and after a
// loop of calls.
package game

import "runtime"

// Bench is called in loops by ../project/bench.gd.
//
// godot::register as GoBench
type Bench struct{}

// Add returns a + b.
//
// godot::export as add
func (b *Bench) Add(x, y int) int { return x + y }

// Greet returns the C++ Player's greeting for name.
//
// godot::export as greet
func (b *Bench) Greet(name string) string { return "Hello, " + name + "!" }

// Mallocs is the number of Go heap allocations made so far in the process.
//
// godot::export as mallocs
func (b *Bench) Mallocs() int {
	var stats runtime.MemStats
	runtime.ReadMemStats(&stats)
	return int(stats.Mallocs)
}
