package game

import (
	"sync/atomic"

	"quillon.local/binding/godot"
)

var (
	liveCounted      atomic.Int64
	destroyedCounted atomic.Int64
)

// Counted counts its live instances: its constructor adds one, its
// destructor takes one away.
//
// godot::register
type Counted struct {
	godot.Node
}

// NewCounted counts a new instance.
//
// godot::constructor(Counted)
func NewCounted() *Counted {
	liveCounted.Add(1)
	return &Counted{}
}

// DestroyCounted counts an instance the engine freed.
//
// godot::destructor(Counted)
func DestroyCounted() {
	liveCounted.Add(-1)
	destroyedCounted.Add(1)
}

// Live returns the number of live instances.
func (c *Counted) Live() int64 { return liveCounted.Load() }

// Destroyed returns the number of instances destroyed so far.
func (c *Counted) Destroyed() int64 { return destroyedCounted.Load() }
