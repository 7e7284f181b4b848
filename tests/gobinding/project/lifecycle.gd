# Instances created and freed: the Go constructor and destructor run once
# each.
extends "res://checks.gd"

func _init():
	var script = load("res://counted.gdns")
	var a = script.new()
	var b = script.new()
	var c = script.new()
	same(a.Live(), 3, "three constructors ran")
	same(a.Destroyed(), 0, "no destructor yet")
	a.free()
	same(b.Live(), 2, "the destructor ran on free()")
	same(b.Destroyed(), 1, "one destructor")
	c.free()
	same(b.Live(), 1, "the second free()")
	b.free()
	var d = script.new()
	same(d.Live(), 1, "a new instance after the others were freed")
	same(d.Destroyed(), 3, "every free() ran the destructor once")
	d.free()
	summary("lifecycle")
