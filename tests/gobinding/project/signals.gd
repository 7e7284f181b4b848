# Signals declared in Go, listed by the engine with their arguments, and
# received here when Go emits them; the Go value reaching its own engine
# object (Call, Get, Set, GetNode).
extends "res://checks.gd"

var moves = []
var pings = 0

func _on_moved(to, why):
	moves.append([to, why])

func _on_ping():
	pings += 1

func _init():
	var e = load("res://emitter.gdns").new()

	var listed = {}
	for s in e.get_signal_list():
		var args = []
		for a in s.args:
			args.append([a.name, a.type])
		listed[s.name] = args
	same(listed.get("moved"), [["to", TYPE_VECTOR2], ["why", TYPE_STRING]], "moved in get_signal_list()")
	same(listed.get("ping"), [], "ping in get_signal_list()")

	check(e.connect("moved", self, "_on_moved") == OK, "moved connected")
	check(e.connect("ping", self, "_on_ping") == OK, "ping connected")
	same(e.Move(1.5, 2, "wind"), true, "Move emitted")
	same(moves, [[Vector2(1.5, 2), "wind"]], "moved received with its arguments")
	e.Ping()
	e.Ping()
	same(pings, 2, "ping received twice")

	same(e.OwnClass(), "Node", "Call on its own object")
	same(e.OwnID(), e.get_instance_id(), "the Go value's object is the script's")
	same(e.SetOwnName("Bob"), "Bob", "Set and Get on its own object")
	same(e.name, "Bob", "the name as the engine sees it")
	var child = Node.new()
	child.name = "Kid"
	e.add_child(child)
	same(e.ChildName("Kid"), "Kid", "GetNode of a child")

	var m = e.Missing()
	same(m[0], 'emit_signal: Node has no signal "fierd"', "EmitSignal of a missing signal is an error naming it")
	same(m[1], 'get: Node has no property "no_such_property"', "Get of a missing property is an error")
	same(m[2], 'set: Node has no property "no_such_property"', "Set of a missing property is an error")
	same(m[3], 'get_node: Node has no node "Nowhere"', "Node's typed GetNode of a missing path is an error")
	same(m[4], 'get_node: Node has no node "Nowhere"', "Object's GetNode of a missing path is an error")
	same(m[5], true, "Get of a property that holds no object gives a nil Object and no error")
	same(m[6], "call of no_such_method: no such method", "a CallError says why in words")
	same(m[7], "call of add_child: argument 1 should be of type Object", "a bad argument is named with its type")
	same(m[8], true, "the error is a *gdnative.MissingError")

	e.free()
	summary("signals")
