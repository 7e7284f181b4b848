# Drives the classes of ../arena through the .gdns files quillc build wrote.
extends SceneTree

func _init():
	var turret = load("res://arena_turret.gdns").new()
	turret.Damage = 5
	print("driver: turret fires %d" % turret.Fire(3))
	print("driver: turret damage %d" % turret.Damage)
	print("driver: turret signal %s" % turret.has_signal("fired"))
	var shield = load("res://shield.gdns").new()
	print("driver: shield holds %d" % shield.Strength())
	print("driver: done")
	quit()
