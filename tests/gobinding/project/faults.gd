# Faults in Go code and wrong calls: each is an error on the console and a
# nil result, and the engine goes on. gobinding_test reads the console lines.
extends "res://checks.gd"

func _init():
	var f = load("res://faulty.gdns").new()
	same(f.Explode(), null, "a panicking method returns nil")
	same(f.Calls(), 1, "the engine goes on after the panic")
	same(f.callv("Add", [1]), null, "too few arguments")
	same(f.callv("Add", [1, 2, 3]), null, "too many arguments")
	same(f.Calls(), 1, "calls with the wrong count never reach Go")
	same(f.Add(2, 3), 5, "the right count")

	var fragile = load("res://fragile.gdns").new()
	check(fragile != null, "an instance whose constructor panicked exists")
	same(fragile.Touch(), null, "a method of an instance without a Go value returns nil")
	fragile.free()

	var haunted = load("res://haunted.gdns").new()
	same(haunted.Ping(), "pong", "a live instance answers")
	haunted.free()

	f.free()
	print("faults: the engine went on")
	summary("faults")
