# The GDScript twin of the game's spawner: Main's OnEnemyTimerTimeout
# (examples/dodge/main.go) and what it needs from _ready.
extends Node

export(PackedScene) var EnemyScene
export var Seed = 0

var rng = RandomNumberGenerator.new()
var spawn_point


func _ready():
	if Seed != 0:
		rng.seed = Seed
	else:
		rng.randomize()
	spawn_point = $EnemyPath/SpawnPoint


func OnEnemyTimerTimeout():
	spawn_point.unit_offset = rng.randf()
	var node = EnemyScene.instance()
	add_child(node)
	var direction = spawn_point.rotation + PI / 2 + (rng.randf() - 0.5) * PI / 2
	var speed = node.MinSpeed + rng.randf() * (node.MaxSpeed - node.MinSpeed)
	node.Launch(spawn_point.position, direction, speed)
