package gdnative

// A main thread that waits inside Go for other goroutines (the in-engine
// test runner hands its turn to the tests that way) runs no queue while it
// waits: a goroutine that waits in turn for a function it queued (OnSignal,
// SignalChannel, AwaitSignal, AwaitTimer from off the main thread) would
// wait for ever. Such a main thread selects on MainWanted as well and runs
// ServeMain.

// mainWanted holds one token once a goroutine waits for the main thread.
var mainWanted = make(chan struct{}, 1)

// MainWanted returns a channel that receives when a goroutine has begun to
// wait for a function it queued for the main thread. The engine's main
// thread, while it waits inside Go for other goroutines, selects on it and
// then calls ServeMain.
func MainWanted() <-chan struct{} { return mainWanted }

// ServeMain runs what waits for the main thread, as the main thread's next
// call into Go would. Only on the main thread; elsewhere it does nothing.
func ServeMain() {
	if OnMainThread() {
		drainMain()
	}
}

// wantMain tells a waiting main thread that a goroutine waits for it.
func wantMain() {
	select {
	case mainWanted <- struct{}{}:
	default:
	}
}
