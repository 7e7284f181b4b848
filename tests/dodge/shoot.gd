# Runs the dodging game of examples/dodge in the desktop engine and saves
# what is on screen at three moments as PNG files in the project directory:
# title.png (the title and the start button), playing.png (the player among
# the enemies) and game_over.png. Each picture is checked here, from its
# pixels: it is not blank (not one colour), and the player's colour is
# where the game has the player (at its position, and nowhere near when the
# player is hidden). Prints "dodge shots: N passed, M failed" and exits with
# 1 when a check failed. The engine runs with --fixed-fps 60, so the
# pictures are the same on every run.
extends "game_driver.gd"

const PLAYER_COLOR = Color(0.98, 0.82, 0.25)
const ENEMY_COLOR = Color(0.86, 0.27, 0.36)
const BACKGROUND = Color(0.16, 0.22, 0.3)
const TOLERANCE = 0.04


func near(a, b):
	return abs(a.r - b.r) <= TOLERANCE and abs(a.g - b.g) <= TOLERANCE and abs(a.b - b.b) <= TOLERANCE


# The number of pixels of image, on a grid of every fourth one, whose colour
# is near color.
func count(image, color):
	var n = 0
	for y in range(0, image.get_height(), 4):
		for x in range(0, image.get_width(), 4):
			if near(image.get_pixel(x, y), color):
				n += 1
	return n


# Saves the viewport's picture as name.png and checks it; returns it.
func shoot(name):
	var image = root.get_texture().get_data()
	image.flip_y()
	var path = ProjectSettings.globalize_path("res://%s.png" % name)
	check(image.save_png(path) == OK, "%s saved" % path)
	image.lock()
	var size = image.get_size()
	var cells = (size.x / 4) * (size.y / 4)
	check(size == Vector2(480, 720), "%s: the whole screen, %s" % [name, size])
	check(count(image, BACKGROUND) < cells, "%s: not all background" % name)
	var at = player.position
	print("%s: the player at %s, visible %s; its pixel %s" % [name, at, player.visible, image.get_pixelv(at)])
	if player.visible:
		check(near(image.get_pixelv(at), PLAYER_COLOR), "%s: the player's colour at %s: %s" % [name, at, image.get_pixelv(at)])
		check(near(image.get_pixelv(at + Vector2(0, 18)), PLAYER_COLOR), "%s: the player's body below its centre" % name)
		check(not near(image.get_pixelv(at + Vector2(0, 40)), PLAYER_COLOR), "%s: and not beyond its radius" % name)
	else:
		check(count(image, PLAYER_COLOR) == 0, "%s: the hidden player is nowhere" % name)
	return image


func _idle(_delta):
	frame += 1
	match frame:
		10:
			var title = shoot("title")
			check(count(title, ENEMY_COLOR) == 0, "title: no enemy")
			main.get_node("HUD").get_node("StartButton").emit_signal("pressed")
		12:
			shape.disabled = true
			Input.action_press("ui_left")
		40:
			Input.action_release("ui_left")
		400:
			var playing = shoot("playing")
			check(count(playing, ENEMY_COLOR) >= 20, "playing: enemies on screen")
			shape.disabled = false
			for e in get_nodes_in_group("enemies"):
				if Rect2(Vector2(), Vector2(480, 720)).grow(-40).has_point(e.position):
					player.position = e.position
		440:
			shoot("game_over")
			check(main.get_node("HUD/Message").text == "Game Over", "game over: the message says so")
			summarize("shots")
