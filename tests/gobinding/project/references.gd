# Objects that reach Go inside variants (a dynamic call's result, an array's
# element, an argument) live while Go keeps them, though nothing else holds
# them, and are freed once Go lets them go, at the latest when the engine
# exits. Each case runs in a function of its own, so that no temporary of
# the driver holds what Go keeps.
extends "res://checks.gd"

# Collects Go's garbage until the object behind ref is gone (true) or
# until it is plain that it stays (false).
func freed(keeper, ref):
	for i in 200:
		if ref.get_ref() == null:
			return true
		keeper.Collect()
	return ref.get_ref() == null

func keep_duplicate(k):
	var original = Resource.new()
	original.resource_name = "original"
	k.KeepDuplicate(original)
	var copy = k.Kept()
	check(copy is Resource and copy != original, "the copy made by a dynamic call lives while Go keeps it")
	check(copy != null and copy.resource_name == "original", "the copy is whole")
	return weakref(copy)

func keep_element(k):
	k.KeepFirst([Resource.new()])
	var element = k.Kept()
	check(element is Resource, "an array's element lives while Go keeps it")
	return weakref(element)

func keep_argument(k):
	var argument = Resource.new()
	argument.resource_name = "argument"
	k.KeepResource(argument)
	return weakref(argument)

func _init():
	var k = load("res://keeper.gdns").new()

	var ref = keep_duplicate(k)
	k.Drop()
	check(freed(k, ref), "the copy is freed once Go lets it go")

	ref = keep_element(k)
	k.Drop()
	check(freed(k, ref), "the element is freed once Go lets it go")

	ref = keep_argument(k)
	check(ref.get_ref() != null, "an argument lives while Go keeps it")
	same(k.KeptName(), "argument", "the argument is whole")
	k.Drop()
	check(freed(k, ref), "the argument is freed once Go lets it go")

	check(k.CallOnlyGoHolds(), "an object that only a typed Go value holds lives through a dynamic call of it")

	# Left for the exit: the engine frees k, and the resource that only k's
	# Go value holds must be freed too, not counted as leaked.
	keep_argument(k)
	summary("references")
