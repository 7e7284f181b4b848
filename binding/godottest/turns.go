package godottest

import (
	"sync/atomic"

	"quillon.local/binding/gdnative"
)

// The engine's main thread and the tests take turns, so that engine calls
// made by a test never overlap the engine's own frame. The main thread hands
// the turn to the tests (resuming the test that waits for a frame of the
// kind being run, or starting them) and blocks until they hand it back by
// waiting for another frame; the tests hand it back and block until their
// frame has run. The process ends when the tests are done (os.Exit from the
// tests' goroutine), so the last turn is never returned.

type frameKind int

const (
	idleFrame frameKind = iota
	physicsFrame
)

// A turnBack is a test's wait for a frame of kind; resume is closed once
// that frame has come.
type turnBack struct {
	kind   frameKind
	resume chan struct{}
}

var (
	// turnsBack carries each wait of the tests to the main thread.
	turnsBack = make(chan turnBack)
	// pending is the wait the main thread holds; only the main thread
	// touches it.
	pending *turnBack
	// waiting is set while a test waits for a frame, to catch two tests
	// waiting at once.
	waiting atomic.Bool
)

// awaitTurn blocks the main thread until the tests wait for a frame.
// Meanwhile it runs what a goroutine (a test connecting a signal, say)
// waits for the main thread to run.
func awaitTurn() {
	for {
		select {
		case w := <-turnsBack:
			pending = &w
			return
		case <-gdnative.MainWanted():
			gdnative.ServeMain()
		}
	}
}

// runFrame is called on the main thread for each frame of kind: it resumes
// the test waiting for such a frame, if any, and blocks until the tests wait
// again.
func runFrame(kind frameKind) {
	if pending == nil || pending.kind != kind {
		return
	}
	w := pending
	pending = nil
	close(w.resume)
	awaitTurn()
}

// waitFrame, called by a test, hands the turn to the main thread and blocks
// until a frame of kind has run. It reports false, without waiting, when
// another test is already waiting.
func waitFrame(kind frameKind) bool {
	if !waiting.CompareAndSwap(false, true) {
		return false
	}
	w := turnBack{kind: kind, resume: make(chan struct{})}
	turnsBack <- w
	<-w.resume
	waiting.Store(false)
	return true
}
