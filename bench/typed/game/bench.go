// Package typedbench times one engine method, Node2D.get_position, called
// from Go through the typed class (on the instance's own node and on
// another), through the dynamic Call, and from C++ through
// godot_method_bind_ptrcall.
package typedbench

// #cgo CXXFLAGS: -std=c++20 -O2
// #cgo pkg-config: quillon
// #include <stdint.h>
// double quillon_bench_cpp_ptrcall(void *node, int64_t n);
// static void quillon_bench_nothing(void) {}
import "C"

import (
	"runtime"
	"time"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// TypedBench is the node whose position the loops read.
//
// godot::register
type TypedBench struct {
	godot.Node2D
}

// sink keeps the loops' results alive.
var sink gdnative.Vector2

// Typed returns the nanoseconds per call of n typed GetPosition calls.
func (b *TypedBench) Typed(n gdnative.Int) gdnative.Double {
	start := time.Now()
	for i := gdnative.Int(0); i < n; i++ {
		sink = b.GetPosition()
	}
	return gdnative.Double(float64(time.Since(start).Nanoseconds()) / float64(n))
}

// TypedOther returns the nanoseconds per call of n typed GetPosition calls
// on another node, one that no registered instance owns: each checks the
// node's cell.
func (b *TypedBench) TypedOther(n gdnative.Int) gdnative.Double {
	other := godot.NewNode2D()
	defer other.Free()
	start := time.Now()
	for i := gdnative.Int(0); i < n; i++ {
		sink = other.GetPosition()
	}
	return gdnative.Double(float64(time.Since(start).Nanoseconds()) / float64(n))
}

// TypedReference returns the nanoseconds per call of n typed GetWidth calls
// on an Image that Go holds a reference to: reference-counted objects have
// no cell, and a held one needs no check.
func (b *TypedBench) TypedReference(n gdnative.Int) gdnative.Double {
	image := godot.NewImage()
	var width int64
	start := time.Now()
	for i := gdnative.Int(0); i < n; i++ {
		width += image.GetWidth()
	}
	elapsed := time.Since(start)
	sink.X += gdnative.Real(width)
	return gdnative.Double(float64(elapsed.Nanoseconds()) / float64(n))
}

// TypedAllocs returns the Go heap allocations per call of n typed
// GetPosition and SetPosition calls.
func (b *TypedBench) TypedAllocs(n gdnative.Int) gdnative.Double {
	var before, after runtime.MemStats
	runtime.ReadMemStats(&before)
	for i := gdnative.Int(0); i < n; i++ {
		b.SetPosition(b.GetPosition())
	}
	runtime.ReadMemStats(&after)
	return gdnative.Double(float64(after.Mallocs-before.Mallocs) / float64(n))
}

// Dynamic returns the nanoseconds per call of n calls of Call("get_position").
func (b *TypedBench) Dynamic(n gdnative.Int) gdnative.Double {
	start := time.Now()
	for i := gdnative.Int(0); i < n; i++ {
		r, _ := b.Call("get_position")
		sink, _ = r.(gdnative.Vector2)
	}
	return gdnative.Double(float64(time.Since(start).Nanoseconds()) / float64(n))
}

// Cgo returns the nanoseconds per call of n cgo calls of a C function that
// does nothing: the floor under any call from Go into the engine.
func (b *TypedBench) Cgo(n gdnative.Int) gdnative.Double {
	start := time.Now()
	for i := gdnative.Int(0); i < n; i++ {
		C.quillon_bench_nothing()
	}
	return gdnative.Double(float64(time.Since(start).Nanoseconds()) / float64(n))
}

// Cpp returns the nanoseconds per call of n ptrcalls of get_position made
// by a C++ loop.
func (b *TypedBench) Cpp(n gdnative.Int) gdnative.Double {
	return gdnative.Double(C.quillon_bench_cpp_ptrcall(b.EngineObject().Pointer(), C.int64_t(n)))
}
