# An enemy whose step does nothing, in GDScript: the twin of
# bench/dodge/game's Still.
extends RigidBody2D


func _physics_process(_delta):
	pass
