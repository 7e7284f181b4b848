# Times get_position three ways (see bench/typed) and prints ns per call.
extends SceneTree

func _init():
	var b = load("res://bench.gdns").new()
	root.add_child(b)
	b.position = Vector2(1, 2)
	# A warm-up round of each, then the measured one.
	b.Typed(100000)
	b.Cpp(100000)
	b.Dynamic(10000)
	print("bench: typed %f" % b.Typed(2000000))
	print("bench: cpp %f" % b.Cpp(2000000))
	print("bench: dynamic %f" % b.Dynamic(200000))
	b.Cgo(100000)
	print("bench: cgo %f" % b.Cgo(2000000))
	print("bench: typed allocations %f" % b.TypedAllocs(100000))
	root.remove_child(b)
	b.free()
	quit()
