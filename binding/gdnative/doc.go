// Package gdnative is the Go side of the quillon runtime: the engine's value
// types and variants, the registration of classes, methods, properties and
// signals, the instance callbacks that the engine calls through libquillon,
// calls into the engine, and the engine console.
//
// The package links libquillon through cgo; pkg-config finds it as
// "quillon". A game is built into a GDNative library by `quillc build`,
// which writes the main package that imports it and runs
// `go build -buildmode=c-shared` with libquillon's quillon.pc; docs/guide.md
// of the source tree shows the same steps by hand.
//
// # Ownership
//
// Variants handed to a method, setter or callback are borrowed: valid for
// the call only, never destroyed by the callee. A variant returned to the
// engine (a method's or getter's result) is taken over by the engine. A
// variant that Go code makes for itself and does not hand back must be
// released with Destroy; the helpers of this package that make temporaries
// (calls, strings, arrays) destroy them before they return.
//
// # Threads
//
// The engine may call methods from any of its threads, several at once.
// Finding a method and an instance takes no lock and allocates nothing;
// whatever locking the user's own values need is theirs.
//
// The engine's servers are safe to call from its main thread only. What Go's
// collector releases (the references of objects Go no longer reaches) is
// queued and given back on the main thread: at its next call into Go, once
// per frame (the binding's own class, QuillonGoBinding, connected to the
// scene tree's idle_frame signal) and when the engine lets the library go.
// Goroutines reach the main thread through the same queue: RunOnMain runs a
// function there; AwaitSignal and AwaitTimer wait for a signal or a timer
// without stopping the frame; OnSignal and SignalChannel connect a signal of
// any object to a Go function or a channel.
//
// # Math
//
// The value types (Vector2, Vector3, Transform2D, Basis, Quat, Transform,
// Color, Rect2, Aabb, Plane) have the operations GDScript has on them, in
// pure Go and without allocating: v.Add(w), v.Normalized(),
// t.Xform(v), q.Slerp(r, 0.5). Names follow GDScript's in Go's case;
// operators are methods (Add, Sub, Mul, Div, Neg), and the Scalar forms
// (MulScalar, DivScalar) take a Real for every component. They compute in
// 32-bit reals, step by step as the engine does, and give the engine's
// results: bit for bit for arithmetic, within a few ulps where sines,
// cosines and arctangents enter.
package gdnative
