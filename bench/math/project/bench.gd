# The binding's math in Go against the same operation through the engine
# (godot_variant_call from Go, a trip through cgo each), side by side: ns
# per operation, best of ROUNDS loops, and the Go heap allocations per
# operation of each way. The goal: Go at least GOAL_RATIO times faster for
# the operations of GOAL_OPS, with no allocation.
#
# Prints a table; exits with 1 when the engine refused a call.
extends SceneTree

const GO_CALLS = 5000000
const ENGINE_CALLS = 500000
const ALLOC_CALLS = 100000
const ROUNDS = 3
const GOAL_RATIO = 20.0
const GOAL_OPS = ["Vector2.Normalized", "Vector2.Rotated", "Transform2D.Xform"]

func _init():
	var bench = load("res://math_bench.gdns").new()
	var failed = false
	print("Math in Go and through the engine, ns per operation, best of %d rounds (%d Go, %d engine per round)" % [ROUNDS, GO_CALLS, ENGINE_CALLS])
	print("%-28s %9s %9s %9s %10s %10s" % ["operation", "Go", "engine", "ratio", "Go allocs", "eng allocs"])
	var goals = []
	for op in bench.ops().split(","):
		var best = {"go": INF, "engine": INF}
		for r in ROUNDS:
			for way in best:
				var calls = GO_CALLS if way == "go" else ENGINE_CALLS
				best[way] = min(best[way], bench.ns(op, way, calls))
		if best["engine"] < 0:
			print("%s: the engine refused the call" % op)
			failed = true
			continue
		var ratio = best["engine"] / best["go"]
		var go_allocs = bench.allocs(op, "go", ALLOC_CALLS)
		var engine_allocs = bench.allocs(op, "engine", ALLOC_CALLS)
		print("%-28s %9.2f %9.1f %8.0fx %10.3f %10.3f" % [op, best["go"], best["engine"], ratio, go_allocs, engine_allocs])
		if op in GOAL_OPS:
			goals.append("%s: %.0fx faster (goal %.0fx) %s, %.3f allocations per operation (goal 0) %s" % [
					op, ratio, GOAL_RATIO, verdict(ratio >= GOAL_RATIO), go_allocs, verdict(go_allocs == 0)])
	print("")
	for g in goals:
		print(g)
	quit(1 if failed else 0)

func verdict(met):
	return "met" if met else "MISSED"
