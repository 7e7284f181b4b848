# The one-node structure in GDScript, the twin of bench/dodge/game's Swarm:
# one _physics_process flaps every adopted enemy's wings.
extends Node

var bodies = []
var wings = []
var phases = []


func Adopt(enemy):
	bodies.append(enemy)
	wings.append(enemy.get_node("Body"))
	phases.append(0.0)


func Count():
	return bodies.size()


func _physics_process(delta):
	for i in bodies.size():
		phases[i] += delta * bodies[i].linear_velocity.length() / 20
		wings[i].scale = Vector2(1, 1 + 0.25 * sin(phases[i]))
