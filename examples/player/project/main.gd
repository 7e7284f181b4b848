# Plays the example game's classes, written in Go, inside the engine: the
# Hero (the Go struct Player) and an Enemy are created, called, set and read,
# emit their signals to this script, and are freed.
extends SceneTree

func _on_hit(damage):
	print("main.gd: the hero was hit for %d" % damage)

func _on_died():
	print("main.gd: the enemy died")

func _init():
	var hero = load("res://hero.gdns").new()
	var enemy = load("res://enemy.gdns").new()
	print("main.gd: created a %s and an %s" % [hero.get_class(), enemy.get_class()])

	hero.connect("hit", self, "_on_hit")
	enemy.connect("died", self, "_on_died")

	print("main.gd: jump: %s, %s, %s" % [hero.Jump(3.0), hero.Jump(3.0), hero.Jump(3.0)])
	hero.Move(4.5, -2.0)
	print("main.gd: position: %s" % hero.Position())
	print("main.gd: greeting: %s" % hero.Greeting("hello, "))

	hero.Speed = 320.0
	hero.player_name = "Ada"
	print("main.gd: speed %s, name %s, lives %s" % [hero.Speed, hero.player_name, hero.Lives])
	print("main.gd: lives after a hit: %s" % hero.take_hit(1))

	print("main.gd: enemy alive: %s" % enemy.IsAlive())
	enemy.Kill()
	print("main.gd: enemy alive: %s" % enemy.IsAlive())

	hero.free()
	enemy.free()
	print("main.gd: done")
	quit()
