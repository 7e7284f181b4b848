package gdnative

// #include "cvalues.h"
// #include "trampolines.h"
import "C"

import (
	"sync"
	"sync/atomic"
	"unsafe"
)

// The main thread's queue: what must run on the engine's main thread but
// was asked for elsewhere. Go's collector runs finalizers on a thread of
// its own, and the engine's servers, which free what a reference held, are
// not safe to call from there; goroutines ask for engine calls with
// RunOnMain. Both wait here until the main thread drains the queue: on its
// next call into Go (a method, a property), once per frame (the binding's
// frame hook), and at terminate.

type queuedFunc struct {
	f  func()
	at site // where RunOnMain was called, for reports
}

var mainQueue struct {
	mu       sync.Mutex
	releases []unsafe.Pointer // references to give back
	funcs    []queuedFunc
	closed   bool // the engine let the library go: nothing runs any more
}

// draining is set while the main thread drains the queue: a call into Go
// made by what the drain runs does not drain again.
var draining atomic.Bool

// mainWork is the flag that the C trampolines read before each call.
func mainWork() *int32 { return (*int32)(unsafe.Pointer(&C.quillon_go_main_work)) }

// queueRelease asks the main thread to give back one reference of the
// object at ptr.
func queueRelease(ptr unsafe.Pointer) {
	mainQueue.mu.Lock()
	mainQueue.releases = append(mainQueue.releases, ptr)
	atomic.StoreInt32(mainWork(), 1)
	mainQueue.mu.Unlock()
}

// RunOnMain queues f to run on the engine's main thread, after the
// functions queued before it: at the main thread's next call into Go or
// its next frame, whichever comes first. It returns at once, from any
// goroutine; on the main thread too, where f still waits for the next
// drain. A panic in f is reported on the engine console, naming the place
// that called RunOnMain when the panic's own place is not user code.
// Functions still queued when the engine lets the library go run then;
// once it has, there is no main thread to run f, and RunOnMain drops it.
func RunOnMain(f func()) {
	if f != nil {
		runOnMain(f, callerSite(1))
	}
}

// runOnMain queues f as RunOnMain does, called at at, and tells whether f
// will run.
func runOnMain(f func(), at site) bool {
	mainQueue.mu.Lock()
	defer mainQueue.mu.Unlock()
	if mainQueue.closed {
		return false
	}
	mainQueue.funcs = append(mainQueue.funcs, queuedFunc{f: f, at: at})
	atomic.StoreInt32(mainWork(), 1)
	return true
}

// openMainQueue lets functions be queued again, when the engine
// initialises the library.
func openMainQueue() {
	mainQueue.mu.Lock()
	mainQueue.closed = false
	mainQueue.mu.Unlock()
}

// OnMainThread tells whether the calling goroutine runs on the engine's
// main thread (the thread that initialised NativeScript), which is where
// the engine runs a game's frame, its nodes' callbacks and its signals.
func OnMainThread() bool { return bool(C.quillon_go_on_main_thread()) }

// drainMain runs what waits for the main thread: the references are given
// back, then the queued functions run in order; what they queue runs in
// the same drain. Only on the main thread.
func drainMain() {
	if !draining.CompareAndSwap(false, true) {
		return
	}
	defer draining.Store(false)
	ensureFrameHook()
	for {
		mainQueue.mu.Lock()
		releases, funcs := mainQueue.releases, mainQueue.funcs
		mainQueue.releases, mainQueue.funcs = nil, nil
		if len(releases) == 0 && len(funcs) == 0 {
			atomic.StoreInt32(mainWork(), 0)
			mainQueue.mu.Unlock()
			return
		}
		mainQueue.mu.Unlock()
		for _, p := range releases {
			giveBack(p)
		}
		for _, q := range funcs {
			runQueued(q)
		}
	}
}

func runQueued(q queuedFunc) {
	defer recoverInto("RunOnMain", "function", q.at, nil)
	q.f()
}

//export quillonGoDrainMain
func quillonGoDrainMain() { drainMain() }

// releaseAtTerminate is what the binding does when the engine lets
// NativeScript go, before it counts the objects left: the binding's own
// objects are released, what waits for the main thread runs, and the
// references that Go holds for objects it no longer reaches are given back
// (Go's garbage is collected until none is left, or until some collections
// in a row give none back: Go still reaches those, in a package variable
// say). The engine calls it on its main thread.
//
// Functions queued from then on are dropped: what waits for one (OnSignal
// from a goroutine, AwaitSignal) returns an error instead of waiting for
// a main thread that is gone.
func releaseAtTerminate() {
	releaseBindingObjects()
	mainQueue.mu.Lock()
	mainQueue.closed = true
	mainQueue.mu.Unlock()
	drainMain()
	dropUnreachedReferences(drainMain)
}
