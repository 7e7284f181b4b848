# Calls into the engine that it cannot check itself: on no object, and
# with an object argument through a method bind. None may crash the engine.
extends "res://checks.gd"

func _init():
	var c = load("res://calls.gdns").new()
	var r = c.OnNoObject()
	same(r[0], "call of get_name: no instance", "Call on a nil Object is refused")
	same(r[1], "call of emit_signal: no instance", "EmitSignal on a nil Object is refused")
	same(r[2], null, "Get on a nil Object gives nil")
	same(r[3], true, "GetNode on a nil Object gives a nil Object")
	same(r[4], "call of get_name: no instance", "Call on a godot.Object that stands for none is refused")
	same(r[5], true, "GetNode on a godot.Object that stands for none gives none")
	same(r[6], "call of get: no instance", "Get on a nil Object is refused")
	same(r[7], "call of set: no instance", "Set on a nil Object is refused")
	same(r[8], "call of get_node: no such method", "GetNode on an object that is no node is refused")
	same(c.TypedOnNoObject(), null, "a typed call on no object panics, reported, and returns nil")
	same(c.PtrCallWithObject(), true, "PtrCall passes an object argument as the engine takes it")
	summary("calls")
