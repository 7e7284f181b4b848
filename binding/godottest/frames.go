package godottest

import "testing"

// Frames waits for n idle frames of the engine's main loop: the frames run
// (every node's _process included) and the test goes on after the last. It
// fails the test at once when the tests do not run in the engine, or when
// another test is waiting for frames at the same time.
func Frames(tb testing.TB, n int) {
	tb.Helper()
	waitFrames(tb, idleFrame, n)
}

// PhysicsFrames waits for n physics frames (every node's _physics_process
// included), as Frames waits for idle frames.
func PhysicsFrames(tb testing.TB, n int) {
	tb.Helper()
	waitFrames(tb, physicsFrame, n)
}

func waitFrames(tb testing.TB, kind frameKind, n int) {
	tb.Helper()
	if !running.Load() {
		tb.Fatal(notInEngine)
	}
	for i := 0; i < n; i++ {
		if !waitFrame(kind) {
			tb.Fatal("godottest: another test is waiting for frames: tests that wait for frames cannot run in parallel")
		}
	}
}
