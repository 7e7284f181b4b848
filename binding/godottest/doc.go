// Package godottest runs a game package's Go tests inside the engine and
// gives them the engine's scene tree.
//
// `quillc test` builds the tests of a package (its _test.go files, in the
// package and in an external _test package) into a GDNative library, starts
// the headless engine on a scratch project that loads it, and hands the
// tests to this package once the scene tree is ready. The tests are then
// ordinary Go tests: TestXxx, BenchmarkXxx, ExampleXxx and FuzzXxx (its seed
// corpus), TestMain, subtests, and the flags of go test.
//
// # Frames and threads
//
// The engine's main loop and the tests take turns: while a test runs, the
// main thread waits inside the library; when the test waits for a frame
// (Frames, PhysicsFrames), the main thread goes on and runs that frame, then
// waits again while the test resumes. So a test may call the engine
// directly, as the main thread would, and sees the effect of each frame it
// waits for. Tests that touch the engine must not run in parallel
// (t.Parallel): only one of them may be between two frames at a time.
//
// # A test's scene
//
// Root is the scene tree's root; Scene gives each test a fresh node under
// it, freed when the test ends, so that what one test adds to the tree does
// not stay for the next.
package godottest
