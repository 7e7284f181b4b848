# Notes the time at its _physics_process and its _process. One runs first
# in each frame's passes and one last (process_priority), so the time
# between theirs is what the scripts between them took.
extends Node

var physics_at = 0
var idle_at = 0


func _physics_process(_delta):
	physics_at = OS.get_ticks_usec()


func _process(_delta):
	idle_at = OS.get_ticks_usec()
