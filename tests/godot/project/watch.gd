# Checks libquillon's object watch inside the engine, through the Watcher
# class of watch_library.cpp, and prints one summary line that
# godot_bridge_test reads:
#
#   quillon watch: N passed, M failed
#
# preceded by one "quillon watch FAIL: ..." line per failed check.
extends SceneTree

var passed = 0
var failed = 0

func check(ok, what):
	if ok:
		passed += 1
	else:
		failed += 1
		print("quillon watch FAIL: " + what)

func _init():
	var w = load("res://watcher.gdns").new()
	var node = Node.new()
	check(w.watched(node, node.get_instance_id()), "a node has a cell that holds its instance ID")
	w.keep(node)
	check(w.kept_lives(), "the cell holds the ID while the node lives")
	node.free()
	check(not w.kept_lives(), "the engine clears the cell as it frees the node")
	var next = Node2D.new()
	check(w.watched(next, next.get_instance_id()), "a later node's cell holds that node's ID")
	check(not w.kept_lives(), "the freed node's holder still sees it gone")
	check(not w.watched_elsewhere(next), "another thread gets no cell")
	next.free()
	var counted = Reference.new()
	check(not w.watched(counted, counted.get_instance_id()), "a reference-counted object gets no cell")
	var resource = Resource.new()
	check(not w.watched(resource, resource.get_instance_id()), "nor does a Resource")
	print("quillon watch: %d passed, %d failed" % [passed, failed])
	quit()
