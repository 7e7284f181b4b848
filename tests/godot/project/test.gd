# Drives the C++ Player of examples/cpp through the runtime bridge and prints
# one summary line that godot_bridge_test reads:
#
#   quillon godot: N passed, M failed
#
# preceded by one "quillon godot FAIL: ..." line per failed check.
extends SceneTree

var passed = 0
var failed = 0
var hits = []

func check(ok, what):
	if ok:
		passed += 1
	else:
		failed += 1
		print("quillon godot FAIL: " + what)

func _on_hit(damage):
	hits.append(damage)

func numbers(count):
	var list = []
	for i in range(count):
		list.append(i)
	return list

func _init():
	var player_script = load("res://player.gdns")
	var p = player_script.new()
	var q = player_script.new()
	check(p != null and q != null, "instances created")
	check(p.live_instances() == 2, "constructor ran for each instance: %s" % p.live_instances())

	# Methods with 0 and several arguments.
	check(p.get_health() == 100, "no arguments: %s" % p.get_health())
	check(p.add(2, 40) == 42, "ints: %s" % p.add(2, 40))
	check(abs(p.scale(1.5, 2.0) - 3.0) < 1e-9, "floats: %s" % p.scale(1.5, 2.0))
	check(p.greet("Godot") == "Hello, Godot!", "strings: %s" % p.greet("Godot"))
	check(p.move(Vector2(1, 2), Vector2(0.5, -4)) == Vector2(1.5, -2), "vectors: %s" % p.move(Vector2(1, 2), Vector2(0.5, -4)))
	check(p.callv("sum", numbers(50)) == 1225, "50 arguments: %s" % p.callv("sum", numbers(50)))
	var calls = p.sum_calls()
	check(p.callv("sum", numbers(51)) == null, "51 arguments refused")
	check(p.sum_calls() == calls, "51 arguments never reached the method: %d calls, want %d" % [p.sum_calls(), calls])

	# The exported property and its range hint.
	p.speed = 42.5
	check(p.speed == 42.5, "property set and get: %s" % p.speed)
	var hint = "none"
	for property in p.get_property_list():
		if property.name == "speed":
			hint = "%d %d %s" % [property.type, property.hint, property.hint_string]
	check(hint == "%d %d 0,100,0.5" % [TYPE_REAL, PROPERTY_HINT_RANGE], "range hint: %s" % hint)

	# The signal, with one argument.
	var signal_text = "none"
	for s in p.get_signal_list():
		if s.name == "hit":
			signal_text = "%d %s %d" % [s.args.size(), s.args[0].name, s.args[0].type]
	check(signal_text == "1 damage %d" % TYPE_INT, "signal declared: %s" % signal_text)
	check(p.connect("hit", self, "_on_hit") == OK, "signal connected")
	p.take_damage(7)
	check(hits == [7], "signal received: %s" % str(hits))
	check(p.get_health() == 93, "health after the hit: %s" % p.get_health())

	# Console output through the library's logger.
	p.report()

	p.free()
	check(q.live_instances() == 1, "destructor ran: %s" % q.live_instances())
	q.free()

	# A library whose init list is empty reports it when NativeScript starts.
	var nothing = load("res://no_init.gdns")
	check(nothing != null, "library without classes loaded")

	check_watch()
	print("quillon godot: %d passed, %d failed" % [passed, failed])
	quit()


# libquillon's object watch, through the Watcher of watch_library.cpp: a
# node's cell holds its instance ID until the engine frees the node; a
# reference-counted object and another thread get none.
func check_watch():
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
