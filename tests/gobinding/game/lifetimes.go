package game

// #include <sys/syscall.h>
// #include <unistd.h>
// static long thread_id(void) { return syscall(SYS_gettid); }
import "C"

import (
	"runtime"
	"sync/atomic"
	"time"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// threadID is the OS's identifier of the calling thread.
func threadID() int64 { return int64(C.thread_id()) }

// mainThread is the thread that Maker.MarkMain ran on: the engine's main
// thread, as the driver calls it from its _init.
var mainThread atomic.Int64

// Watched records the thread its destructor runs on.
//
// godot::register
type Watched struct {
	godot.Reference
}

var (
	watchedDestroyed atomic.Int64 // Watched instances destroyed
	watchedOffMain   atomic.Int64 // of them, destroyed off the main thread
)

// DestroyWatched counts the destruction and where it ran.
//
// godot::destructor(Watched)
func DestroyWatched() {
	watchedDestroyed.Add(1)
	if threadID() != mainThread.Load() {
		watchedOffMain.Add(1)
	}
}

// Maker makes engine resources in Go and drops them, under pressure from
// Go's collector: textures, meshes, shapes, and Watched instances.
//
// godot::register
type Maker struct {
	godot.Reference
}

// sink keeps the collector busy: what is stored here is garbage at once.
var sink []byte

// churn allocates Go garbage, so that Go's collector runs while the engine
// resources are made, as it does in a game.
func churn() { sink = make([]byte, 64<<10) }

// MarkMain records the calling thread as the main thread.
func (m *Maker) MarkMain() { mainThread.Store(threadID()) }

// MakeTextures makes n image textures from an image, dropped at once.
func (m *Maker) MakeTextures(n int) {
	for i := 0; i < n; i++ {
		img := godot.NewImage()
		img.Create(32, 32, false, 5) // FORMAT_RGBA8
		img.Fill(gdnative.Color{R: 1, A: 1})
		tex := godot.NewImageTexture()
		tex.CreateFromImage(img, 7) // FLAGS_DEFAULT
		churn()
	}
}

// MakeMeshes makes n array meshes of one triangle, dropped at once.
func (m *Maker) MakeMeshes(n int) {
	for i := 0; i < n; i++ {
		arrays := make(gdnative.Array, 9) // Mesh.ARRAY_MAX
		arrays[0] = gdnative.PoolVector3Array{{X: 0}, {X: 1}, {Y: 1}}
		mesh := godot.NewArrayMesh()
		mesh.AddSurfaceFromArrays(4, arrays, gdnative.Array{}, 0) // PRIMITIVE_TRIANGLES
		churn()
	}
}

// MakeShapes makes n rectangle and circle shapes, dropped at once.
func (m *Maker) MakeShapes(n int) {
	for i := 0; i < n; i++ {
		r := godot.NewRectangleShape2D()
		r.SetExtents(gdnative.Vector2{X: 4, Y: 2})
		c := godot.NewCircleShape2D()
		c.SetRadius(3)
		churn()
	}
}

// MakeWatched makes n Watched instances that only Go holds, dropped at
// once.
func (m *Maker) MakeWatched(n int) {
	script := godot.ResourceLoader().Load("res://watched.gdns", "", false)
	for i := 0; i < n; i++ {
		if _, err := script.Call("new"); err != nil {
			gdnative.Error(err)
		}
		churn()
	}
}

// Collect lets Go's collector find what was dropped; what it finds is
// freed at the main thread's next call into Go, or its next frame.
func (m *Maker) Collect() { collectGarbage() }

// Watched returns how many Watched instances were destroyed, and how many
// of them off the main thread.
func (m *Maker) Watched() gdnative.Array {
	return gdnative.Array{watchedDestroyed.Load(), watchedOffMain.Load()}
}

// collectGarbage runs Go's collector and gives the finalizers a moment:
// they queue what they release for the main thread.
func collectGarbage() {
	runtime.GC()
	time.Sleep(2 * time.Millisecond)
}
