# Times get_position three ways (see bench/typed), and an empty cgo call,
# and prints ns per call: the best of three interleaved rounds of each, so
# that a burst of other work on the machine spoils one round, not the figure.
extends SceneTree

func _init():
	var b = load("res://bench.gdns").new()
	root.add_child(b)
	b.position = Vector2(1, 2)
	# A warm-up round of each, then the measured ones.
	b.Typed(100000)
	b.Cpp(100000)
	b.Dynamic(10000)
	b.Cgo(100000)
	var best = {"typed": INF, "cpp": INF, "dynamic": INF, "cgo": INF}
	for i in range(3):
		best["typed"] = min(best["typed"], b.Typed(2000000))
		best["cpp"] = min(best["cpp"], b.Cpp(2000000))
		best["dynamic"] = min(best["dynamic"], b.Dynamic(200000))
		best["cgo"] = min(best["cgo"], b.Cgo(2000000))
	for name in ["typed", "cpp", "dynamic", "cgo"]:
		print("bench: %s %f" % [name, best[name]])
	print("bench: typed allocations %f" % b.TypedAllocs(100000))
	root.remove_child(b)
	b.free()
	quit()
