# A library whose package initialisation takes half a second: its classes
# are registered all the same, after it, and so is the C++ class it holds.
extends "res://checks.gd"

func _init():
	var script = load("res://slow.gdns")
	check(script != null and script.can_instance(), "the class was registered")
	var s = script.new()
	check(s != null, "an instance was created")
	if s != null:
		same(s.Ready(), true, "package initialisation had finished")
	var cpp = load("res://slow_cpp.gdns")
	check(cpp != null and cpp.can_instance(), "the C++ class was registered")
	if cpp != null and cpp.can_instance():
		same(cpp.new().twice(21), 42, "the C++ method was called")
	summary("startup")
