# The dodging game's own logic per frame, Go against its GDScript twin, in
# one engine run (--fixed-fps 60, so each frame has one physics step):
# with ENEMY_COUNTS enemies alive and the player moving, the microseconds a
# frame spends in the scripts' _physics_process and _process, between two
# stopwatch nodes that run first and last in each pass. Ways:
#
#   GDScript           each enemy its own _physics_process (enemy.gd), the twin player
#   Go                 each enemy its own (the game's Enemy), the game's Player
#   GDScript one node  script-less enemies stepped by one swarm.gd, the twin player
#   Go one node        script-less enemies stepped by one Go Swarm, the game's Player
#   GDScript empty     enemies whose _physics_process does nothing (still.gd)
#   Go empty           the same in Go (Still): the cost of the calls into Go
#   C++ empty          the same in C++ (CppStill): the engine's NativeScript
#                      dispatch, which a call into Go includes
#
# Then, per enemy, where the Go Swarm's time goes (its own timers: the two
# engine calls, its arithmetic), and the spawner: the game's Main against
# its twin, SPAWNS enemies spawned along the edge. Prints tables; exits
# with 1 when a world did not hold its enemies.
extends SceneTree

const ENEMY_COUNTS = [100, 1000, 5000]
const WARM = 20
const FRAMES = 120
const ROUNDS = 3
const SPAWNS = 1000
const SEED = 3
const SCREEN = Vector2(480, 720)
const GOAL = 0.5
const FIELD = 40000

const WAYS = {
	"GDScript": ["res://enemy_twin.tscn", "res://player_twin.tscn", ""],
	"Go": ["res://enemy.tscn", "res://player.tscn", ""],
	"GDScript one node": ["res://enemy_plain.tscn", "res://player_twin.tscn", "res://swarm.gd"],
	"Go one node": ["res://enemy_plain.tscn", "res://player.tscn", "res://swarm.gdns"],
	"GDScript empty": ["res://enemy_still_twin.tscn", "res://player_twin.tscn", ""],
	"Go empty": ["res://enemy_still.tscn", "res://player.tscn", ""],
	"C++ empty": ["res://enemy_still_cpp.tscn", "res://player.tscn", ""],
}

var failed = false
var rng = RandomNumberGenerator.new()


func _initialize():
	rng.seed = SEED
	run()


func stopwatch(priority):
	var s = Node.new()
	s.set_script(load("res://stopwatch.gd"))
	s.process_priority = priority
	return s


# A world of n enemies of the way's kind, the player in the middle of the
# screen, and the swarm that steps
# them when the way has one; in the tree, so that each node is ready when
# it is set up.
func make_world(way, n):
	var kinds = WAYS[way]
	var world = Node2D.new()
	root.add_child(world)
	world.add_child(stopwatch(-1000000))
	var player = load(kinds[1]).instance()
	world.add_child(player)
	player.Start(SCREEN / 2)
	var swarm = null
	if kinds[2] != "":
		swarm = Node.new()
		swarm.set_script(load(kinds[2]))
		world.add_child(swarm)
	var enemy = load(kinds[0])
	for i in n:
		var e = enemy.instance()
		# Far apart, away from the screen (which they never enter, and so never
		# leave): the physics server has no pairs of them to consider. Placed
		# before they enter the tree, or they would all be created at the
		# origin, on top of each other.
		e.position = Vector2(rng.randf_range(1000, 1000 + FIELD), rng.randf_range(1000, 1000 + FIELD))
		e.rotation = rng.randf() * TAU
		e.linear_velocity = Vector2(rng.randf_range(150, 250), 0).rotated(e.rotation)
		world.add_child(e)
		if swarm != null:
			swarm.Adopt(e)
	world.add_child(stopwatch(1000000))
	return world


# The mean microseconds per frame of the world's scripts, over FRAMES frames.
func measure(world):
	var first = world.get_child(0)
	var last = world.get_child(world.get_child_count() - 1)
	for i in WARM:
		yield(self, "physics_frame")
	var total = 0
	for i in FRAMES:
		# Each frame the player turns round: it keeps moving, inside the screen.
		if i % 30 == 0:
			Input.action_release("ui_left" if i % 60 == 0 else "ui_right")
			Input.action_press("ui_right" if i % 60 == 0 else "ui_left")
		yield(self, "physics_frame")
		# The stopwatches' times are the last frame's, both passes complete.
		total += (last.physics_at - first.physics_at) + (last.idle_at - first.idle_at)
	Input.action_release("ui_left")
	Input.action_release("ui_right")
	return float(total) / FRAMES


func run():
	var best = {}
	var profile = {}
	for n in ENEMY_COUNTS:
		best[n] = {}
		for way in WAYS:
			best[n][way] = INF
		for r in ROUNDS:
			for way in WAYS:
				var world = make_world(way, n)
				var alive = get_nodes_in_group("enemies").size()
				var t = yield(measure(world), "completed")
				if get_nodes_in_group("enemies").size() != n or alive != n:
					print("%s, %d enemies: %d alive at the start, %d at the end" % [way, n, alive,
							get_nodes_in_group("enemies").size()])
					failed = true
				best[n][way] = min(best[n][way], t)
				if way == "Go one node" and r == 0:
					profile[n] = world.get_child(2).Profile(20)
				world.free()
				yield(self, "physics_frame")

	var spawn = {}
	for twin in [["Go", "res://main.tscn", "res://enemy.tscn"], ["GDScript", "res://main_twin.tscn", "res://enemy_twin.tscn"]]:
		spawn[twin[0]] = INF
		for r in ROUNDS:
			var main = load(twin[1]).instance()
			main.Seed = SEED
			main.EnemyScene = load(twin[2])
			root.add_child(main)
			var start = OS.get_ticks_usec()
			for i in SPAWNS:
				main.OnEnemyTimerTimeout()
			spawn[twin[0]] = min(spawn[twin[0]], float(OS.get_ticks_usec() - start) / SPAWNS)
			main.free()
			yield(self, "physics_frame")

	print("")
	print("dodge: the game's logic per frame, microseconds (best of %d runs of the mean of %d frames)" % [ROUNDS, FRAMES])
	var header = "%8s" % "enemies"
	for way in WAYS:
		header += " | %17s" % way
	header += " | %11s | %18s" % ["Go/GDScript", "Go one node/GDScr."]
	print(header)
	for n in ENEMY_COUNTS:
		var line = "%8d" % n
		for way in WAYS:
			line += " | %17.1f" % best[n][way]
		line += " | %11.2f | %18.2f" % [best[n]["Go"] / best[n]["GDScript"], best[n]["Go one node"] / best[n]["GDScript"]]
		print(line)
	print("")
	print("dodge: per enemy and frame, nanoseconds: the whole step; an empty step's call; the Go Swarm's own timers")
	print("%8s | %8s | %8s | %12s | %12s | %12s | %12s | %12s | %12s" % ["enemies", "Go", "GDScript", "Go call",
			"C++ call", "GDScr. call", "Go's part", "Go eng. calls", "Go arithm."])
	for n in ENEMY_COUNTS:
		var per = {}
		for way in WAYS:
			per[way] = best[n][way] * 1000 / n
		print("%8d | %8.0f | %8.0f | %12.0f | %12.0f | %12.0f | %12.0f | %12.0f | %12.0f" % [n, per["Go"], per["GDScript"],
				per["Go empty"], per["C++ empty"], per["GDScript empty"], per["Go empty"] - per["C++ empty"],
				profile[n][1], profile[n][2]])
	print("  (a call: an empty _physics_process, the player's step included; Go's part: a Go call less a C++ one, the")
	print("   cgo transition and the binding's dispatch; Go eng. calls: the step's get_linear_velocity and set_scale")
	print("   through the typed classes; Go arithm.: the rest of the step. The whole Swarm step per enemy: %s)" % [
			profile_line(profile)])
	print("")
	print("dodge: spawning an enemy along the edge, microseconds: Go %.1f, GDScript %.1f" % [spawn["Go"], spawn["GDScript"]])
	# The goal is the Go structure's against the tutorial's GDScript: each
	# enemy its own _physics_process cannot reach it (the engine's dispatch
	# into any GDNative library costs what GDScript's whole step does), so
	# both Go structures are reported.
	var ratio = best[1000]["Go"] / best[1000]["GDScript"]
	var one_node = best[1000]["Go one node"] / best[1000]["GDScript"]
	print("dodge: Go/GDScript at 1000 enemies, one Go node: %.2f (goal %.2f: %s); each its own _physics_process: %.2f" % [
			one_node, GOAL, "met" if one_node <= GOAL else "not met", ratio])
	quit(1 if failed else 0)


func profile_line(profile):
	var parts = []
	for n in ENEMY_COUNTS:
		parts.append("%d at %d" % [profile[n][0], n])
	return PoolStringArray(parts).join(", ")
