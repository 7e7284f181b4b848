# Results without an engine type: generate leaves out the methods it can
# tell, VariantOf refuses the others with an error.
extends "res://checks.gd"

func _init():
	var r = load("res://results.gdns").new()
	for m in ["Ints", "Table", "Fails", "Count"]:
		check(not r.has_method(m), m + " is not registered")
	check(r.has_method("Dynamic"), "Dynamic is registered")
	same(r.Dynamic(), null, "a map behind an interface gives nil, reported")
	same(r.Strings(), PoolStringArray(["a", "b"]), "a slice of strings is a pool array")
	same(r.CallWithMap(), "call of set_name: argument 1: gdnative: a value of Go type map[int]int has no engine type: nil instead", "a dynamic call with a map argument is refused")
	summary("results")
