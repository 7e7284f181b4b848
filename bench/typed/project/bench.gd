# Times get_position five ways (see bench/typed), and an empty cgo call,
# and prints ns per call: the best of three interleaved rounds of each, so
# that a burst of other work on the machine spoils one round, not the figure.
# The GDScript loop is the same call made from GDScript: a loop that reads
# the node's position through get_position.
extends SceneTree

func _init():
	var b = load("res://bench.gdns").new()
	root.add_child(b)
	b.position = Vector2(1, 2)
	# A warm-up round of each, then the measured ones.
	b.Typed(100000)
	b.TypedOther(100000)
	b.TypedReference(100000)
	b.Cpp(100000)
	b.Dynamic(10000)
	b.Cgo(100000)
	gdscript(b, 100000)
	var best = {"typed": INF, "typed other": INF, "typed reference": INF, "cpp": INF, "dynamic": INF, "cgo": INF, "gdscript": INF}
	for i in range(3):
		best["typed"] = min(best["typed"], b.Typed(2000000))
		best["typed other"] = min(best["typed other"], b.TypedOther(2000000))
		best["typed reference"] = min(best["typed reference"], b.TypedReference(2000000))
		best["cpp"] = min(best["cpp"], b.Cpp(2000000))
		best["dynamic"] = min(best["dynamic"], b.Dynamic(200000))
		best["cgo"] = min(best["cgo"], b.Cgo(2000000))
		best["gdscript"] = min(best["gdscript"], gdscript(b, 2000000))
	for name in ["typed", "typed other", "typed reference", "cpp", "dynamic", "cgo", "gdscript"]:
		print("bench: %s %f" % [name, best[name]])
	print("bench: typed allocations %f" % b.TypedAllocs(100000))
	root.remove_child(b)
	b.free()
	quit()

# The ns per call of n get_position calls made by a GDScript loop.
func gdscript(b, n):
	var sink = Vector2()
	var start = OS.get_ticks_usec()
	for i in range(n):
		sink = b.get_position()
	return float(OS.get_ticks_usec() - start) * 1000.0 / n
