# What the drivers of the dodging game share: the game, seeded, in the tree
# (main, its player and the player's collision shape), and the checks, which
# finish() sums up as "dodge NAME: N passed, M failed", exiting with 1 when
# one failed.
extends SceneTree

const SEED = 7

var passed = 0
var failed = 0
var frame = 0
var main
var player
var shape


func check(ok, what):
	if ok:
		passed += 1
	else:
		failed += 1
		print("FAILED at frame %d: %s" % [frame, what])


func _initialize():
	main = load("res://main.tscn").instance()
	main.Seed = SEED
	root.add_child(main)
	player = main.get_node("Player")
	shape = player.get_node("CollisionShape2D")


func summarize(name):
	print("dodge %s: %d passed, %d failed" % [name, passed, failed])
	quit(1 if failed > 0 else 0)
