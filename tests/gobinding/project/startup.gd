# A library whose package initialisation takes half a second: its classes
# are registered all the same, after it.
extends "res://checks.gd"

func _init():
	var script = load("res://slow.gdns")
	check(script != null and script.can_instance(), "the class was registered")
	var s = script.new()
	check(s != null, "an instance was created")
	if s != null:
		same(s.Ready(), true, "package initialisation had finished")
	summary("startup")
