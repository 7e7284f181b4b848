# The cost of calling a method from GDScript on a Go class, on the C++
# ClassBuilder class of examples/cpp and on a GDScript class, side by side:
# loops of CALLS calls of add(int, int) -> int and greet(String) -> String,
# best of ROUNDS rounds, in nanoseconds per call. Beside them: the Go heap
# allocations per call (the Go runtime's count, before and after a loop) and
# the resident size after RSS_FROM and after RSS_TO calls of greet: the
# growth between them, once Go's heap has grown to its working size. Then the cost of making and reading variants of composite values
# in Go: from Go's own bytes, through the engine, and as the binding does;
# last, of reading an engine object from a variant. And the resident size
# over INSTANCES instances of the Go and the C++ class made and freed one
# after the other.
#
# Prints a table; exits with 1 when a method gave a wrong result.
extends SceneTree

const CALLS = 1000000
const RSS_FROM = 1000000
const RSS_TO = 10000000
const ROUNDS = 3
const NAME = "player"
const ADD_RATIO_GOAL = 1.2
const GREET_RATIO_GOAL = 1.3
const RSS_GROWTH_GOAL_KB = 1024
const INSTANCES = 500000
const INSTANCE_WARM = 10000
const INSTANCE_RSS_GOAL_KB = 1024
# The value kinds of the last table; the engine keeps the last four behind a
# pointer, in memory of its own.
const VALUE_KINDS = ["Vector2", "Vector3", "Rect2", "Plane", "Quat", "Color",
		"Transform2D", "AABB", "Basis", "Transform"]
const VALUE_WAYS = ["go", "engine", "binding"]

var failed = false

func _init():
	var go = load("res://go_bench.gdns").new()
	var cpp = load("res://cpp_player.gdns").new()
	var gd = load("res://gd_bench.gd").new()
	var callees = {"Go": go, "C++": cpp, "GDScript": gd}

	# Memory first, so that "the first RSS_FROM calls" are the process's first.
	var rss = {}
	for lang in ["Go", "C++"]:
		rss[lang] = greet_rss(callees[lang])
	var instance_rss = {}
	for lang in [["Go", "res://go_bench.gdns"], ["C++", "res://cpp_player.gdns"]]:
		instance_rss[lang[0]] = instances_rss(load(lang[1]))

	var go_allocs = {}
	var m0 = go.mallocs()
	time_add(go, CALLS)
	var m1 = go.mallocs()
	time_greet(go, CALLS)
	var m2 = go.mallocs()
	go_allocs["add"] = float(m1 - m0) / CALLS
	go_allocs["greet"] = float(m2 - m1) / CALLS

	var best = {"loop": INF}
	for lang in callees:
		best[lang] = {"add": INF, "greet": INF}
	for r in ROUNDS:
		best["loop"] = min(best["loop"], time_loop(CALLS))
		for lang in callees:
			best[lang]["add"] = min(best[lang]["add"], time_add(callees[lang], CALLS))
			best[lang]["greet"] = min(best[lang]["greet"], time_greet(callees[lang], CALLS))

	var empty = {}
	for where in [["engine", true, false], ["engine_sigstack", true, true], ["go", false, false]]:
		empty[where[0]] = INF
		for r in ROUNDS:
			empty[where[0]] = min(empty[where[0]], go.empty_call_ns(CALLS, where[1], where[2]))

	var value_ns = {}
	for kind in VALUE_KINDS:
		value_ns[kind] = {}
		for op in ["make", "read"]:
			for way in VALUE_WAYS:
				var t = INF
				for r in ROUNDS:
					t = min(t, go.value_ns(kind, op, way, CALLS))
				value_ns[kind][op + " " + way] = t

	var object_ns = {}
	for kind in [["Node", Node.new()], ["Resource", Resource.new()]]:
		object_ns[kind[0]] = INF
		for r in ROUNDS:
			object_ns[kind[0]] = min(object_ns[kind[0]], go.object_read_ns(kind[1], CALLS))
		if kind[1] is Node:
			kind[1].free()

	report(best, go_allocs, rss)
	report_empty(best, empty)
	report_values(value_ns)
	report_objects(object_ns)
	report_instances(instance_rss)
	cpp.free()
	quit(1 if failed else 0)

# Microseconds for n rounds of the loop alone, with the work of add inline.
func time_loop(n):
	var s = 0
	var t = OS.get_ticks_usec()
	for i in n:
		s = s + 1
	t = OS.get_ticks_usec() - t
	expect(s == n, "loop: %d, want %d" % [s, n])
	return t

# Microseconds for n calls of o.add, each on the sum so far.
func time_add(o, n):
	var s = 0
	var t = OS.get_ticks_usec()
	for i in n:
		s = o.add(s, 1)
	t = OS.get_ticks_usec() - t
	expect(s == n, "add: %d, want %d" % [s, n])
	return t

# Microseconds for n calls of o.greet.
func time_greet(o, n):
	var g = ""
	var t = OS.get_ticks_usec()
	for i in n:
		g = o.greet(NAME)
	t = OS.get_ticks_usec() - t
	expect(g == "Hello, " + NAME + "!", "greet: '%s'" % g)
	return t

# The resident size in kB after RSS_FROM calls of o.greet and after RSS_TO.
func greet_rss(o):
	time_greet(o, RSS_FROM)
	var from = rss_kb()
	time_greet(o, RSS_TO - RSS_FROM)
	return [from, rss_kb()]

# n instances of script made and freed, one after the other: a Reference
# goes with its last reference, anything else is freed.
func make_and_free(script, n):
	for i in n:
		var o = script.new()
		if not o is Reference:
			o.free()

# The resident size in kB after INSTANCE_WARM instances of script made and
# freed, after INSTANCES more, and after INSTANCES more again.
func instances_rss(script):
	make_and_free(script, INSTANCE_WARM)
	var warm = rss_kb()
	make_and_free(script, INSTANCES)
	var full = rss_kb()
	make_and_free(script, INSTANCES)
	return [warm, full, rss_kb()]

func report_instances(instance_rss):
	print("")
	print("Resident size (VmRSS) over instances made and freed one after the other, kB")
	print("%-26s %9s %9s %9s %9s %9s" % ["class", "%d" % INSTANCE_WARM, "+%d" % INSTANCES, "+%d" % INSTANCES,
			"growth", "then"])
	for lang in ["Go", "C++"]:
		var r = instance_rss[lang]
		var growth = r[1] - r[0]
		print("%-26s %9d %9d %9d %9d %9d   goal <= %d: %s" % [lang, r[0], r[1], r[2], growth, r[2] - r[1],
				INSTANCE_RSS_GOAL_KB, verdict(growth <= INSTANCE_RSS_GOAL_KB)])

func rss_kb():
	var f = File.new()
	if f.open("/proc/self/status", File.READ) != OK:
		expect(false, "cannot read /proc/self/status")
		return -1
	var kb = -1
	while not f.eof_reached():
		var line = f.get_line()
		if line.begins_with("VmRSS:"):
			kb = int(line.substr(6).strip_edges().split(" ")[0])
			break
	f.close()
	return kb

func expect(ok, what):
	if not ok:
		failed = true
		printerr("binding bench: wrong result: ", what)

func ns(usec):
	return usec * 1000.0 / CALLS

func report(best, go_allocs, rss):
	var loop = ns(best["loop"])
	print("")
	print("Method calls from GDScript: %d calls per loop, best of %d rounds, ns per call" % [CALLS, ROUNDS])
	print("%-26s %9s %9s %9s %8s %8s" % ["method", "Go", "C++", "GDScript", "Go/C++", "net"])
	for m in [["add", "add(int, int) -> int"], ["greet", "greet(String) -> String"]]:
		var go = ns(best["Go"][m[0]])
		var cpp = ns(best["C++"][m[0]])
		var gd = ns(best["GDScript"][m[0]])
		var net = (go - loop) / max(cpp - loop, 0.001)
		print("%-26s %9.1f %9.1f %9.1f %8.2f %8.2f" % [m[1], go, cpp, gd, go / cpp, net])
	print("%-26s %9.1f   (net: Go/C++ with the loop's own time taken off both)" % ["loop alone (s = s + 1)", loop])
	var ratio = best["Go"]["add"] / best["C++"]["add"]
	print("Go/C++ for add: %.2f, goal <= %.1f: %s" % [ratio, ADD_RATIO_GOAL, verdict(ratio <= ADD_RATIO_GOAL)])
	ratio = best["Go"]["greet"] / best["C++"]["greet"]
	print("Go/C++ for greet: %.2f, goal <= %.1f: %s" % [ratio, GREET_RATIO_GOAL, verdict(ratio <= GREET_RATIO_GOAL)])
	print("")
	print("Go heap allocations per call (runtime.MemStats.Mallocs over %d calls)" % CALLS)
	print("%-26s %9.3f   goal 0: %s" % ["add(int, int) -> int", go_allocs["add"], verdict(go_allocs["add"] == 0)])
	print("%-26s %9.3f" % ["greet(String) -> String", go_allocs["greet"]])
	print("")
	print("Resident size (VmRSS) over calls of greet(String) -> String, kB")
	print("%-26s %14s %14s %9s" % ["class", "%d calls" % RSS_FROM, "%d calls" % RSS_TO, "growth"])
	for lang in ["Go", "C++"]:
		var growth = rss[lang][1] - rss[lang][0]
		var goal = ""
		if lang == "Go":
			goal = "   goal <= %d: %s" % [RSS_GROWTH_GOAL_KB, verdict(growth <= RSS_GROWTH_GOAL_KB)]
		print("%-26s %14d %14d %9d%s" % [lang, rss[lang][0], rss[lang][1], growth, goal])

# Where the time of a Go method call goes: a call from C into an empty Go
# function on a thread that Go did not create, as the engine's (Go borrows
# an M and sets up its signal state, then gives them back, on every call),
# the same with a signal stack already set, and on a thread inside Go.
func report_empty(best, empty):
	print("")
	print("A call from C into an empty Go function (cgo alone), ns per call, best of %d rounds" % ROUNDS)
	print("%-50s %9.1f" % ["thread that Go did not create (as the engine's)", empty["engine"]])
	print("%-50s %9.1f" % ["the same, with a signal stack of its own", empty["engine_sigstack"]])
	print("%-50s %9.1f" % ["thread inside Go (from a Go method)", empty["go"]])
	# The binding gives each engine thread a signal stack: the second line
	# is what a Go method call pays to cgo.
	var rest = ns(best["Go"]["add"]) - empty["engine_sigstack"]
	print("%-50s %9.1f   (C++ add %.1f: ratio %.2f)" % ["Go add less the second line", rest,
			ns(best["C++"]["add"]), rest / ns(best["C++"]["add"])])

# Making a variant of a Go value and reading one back, in a loop in Go: from
# Go's own bytes as the engine lays the variant out, through the engine's
# constructor or getter (a call into C each), and the binding's
# NewVariant... and As.... "-": no such way (Go does not write the engine's
# own memory).
func report_values(value_ns):
	print("")
	print("Variants of composite values made and read in Go, ns per value, %d per loop, best of %d rounds" % [CALLS, ROUNDS])
	print("(make of Transform2D, AABB, Basis, Transform: with the destroy of what the engine allocated)")
	print("%-12s %9s %9s %9s %9s %9s %9s" % ["type", "make Go", "engine", "binding", "read Go", "engine", "binding"])
	for kind in VALUE_KINDS:
		var line = "%-12s" % kind
		for op in ["make", "read"]:
			for way in VALUE_WAYS:
				var t = value_ns[kind][op + " " + way]
				line += " %9s" % ("-" if t < 0 else "%.1f" % t)
		print(line)

# Reading an engine object from a variant in Go: a Node as it is, a
# Resource with the reference that Go holds for it, taken on the read and
# given back when Go collects it (the collections are in the time).
func report_objects(object_ns):
	print("")
	print("An engine object read from a variant in Go (AsObject), ns per read, %d per loop, best of %d rounds" % [CALLS, ROUNDS])
	print("%-50s %9.1f" % ["Node (not reference-counted)", object_ns["Node"]])
	print("%-50s %9.1f" % ["Resource (a reference held, then given back)", object_ns["Resource"]])

func verdict(met):
	return "met" if met else "MISSED"
