# Goroutines wait for a timer and a signal without stopping the frame, and
# then run code on the main thread; signals reach Go functions and
# channels.
extends "res://checks.gd"

const LIMIT = 300

var w
var emitter
var frames = 0
var poked = false  # the emitter was poked at least once
var later_frames = -1  # frames since SetLater
var doomed  # freed while a goroutine waits for its signal

func _init():
	w = load("res://maker.gdns").new()
	w.MarkMain()
	w = load("res://waiter.gdns").new()
	emitter = Reference.new()
	emitter.add_user_signal("poked")
	same(w.AwaitOnMain(emitter), "gdnative: AwaitSignal on the main thread would stop the engine's frame", "waiting on the main thread is refused")
	same(w.Listen(emitter), "listening", "a Go function and a channel connected")
	w.Start(emitter)
	w.PanicOnMain()
	doomed = Node.new()
	doomed.add_user_signal("poked")
	w.AwaitFreed(doomed)
	w.ConnectUntilRefused(emitter)

func _idle(_delta):
	frames += 1
	if frames == 3:
		doomed.free()
	if later_frames >= 0:
		# No call into Go in this phase: only the frame hook drains the queue.
		later_frames += 1
		if not emitter.has_meta("later") and later_frames < LIMIT:
			return false
		same(emitter.get_meta("later"), true, "a queued function ran on the main thread with no call into Go")
		summary("async")
		return true
	var steps = w.Steps()
	var done = false
	var signalled = false
	for s in steps:
		if s.begins_with("main"):
			done = true
		if s.begins_with("signal"):
			signalled = true
	# Once the timer fired the goroutine connects, on the main thread, and
	# waits: poked every few frames until it has the signal.
	if "timer" in steps and not signalled and frames % 5 == 0:
		poked = true
		emitter.emit_signal("poked", 42)
	if not done and frames < LIMIT:
		return false
	same(steps.size() >= 4, true, "all steps ran: " + str(steps))
	check("timer" in steps, "the timer fired: " + str(steps))
	check("signal [42]" in steps, "the signal reached the goroutine: " + str(steps))
	check("main true true" in steps, "the queued function ran on the main thread: " + str(steps))
	check("channel [42]" in steps, "the signal reached the channel: " + str(steps))
	same(emitter.get_meta("seen"), 42, "the queued function called the engine")
	# Freed before or after the main thread connected the waiting goroutine.
	var ended = false
	for s in steps:
		if s.begins_with("freed: gdnative: ") and s.ends_with("poked: its object was freed"):
			ended = true
	check(ended, "waiting for a signal of a freed object ends: " + str(steps))
	check("freed channel closed" in steps, "the channel of a freed object's signal is closed: " + str(steps))
	var got = w.Got()
	check(got.size() > 0 and got.count(42) == got.size(), "the Go function got the signal's argument: " + str(got))
	w.Unlisten()
	emitter.emit_signal("poked", 7)
	check(not 7 in w.Got(), "a disconnected function is not called")
	w.SetLater(emitter)
	later_frames = 0
	return false
