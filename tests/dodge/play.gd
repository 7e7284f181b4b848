# Plays the dodging game of examples/dodge as a player would, one physics
# frame at a time (the engine runs with --fixed-fps 60, so a second is 60
# frames), and checks what the player would see: the title, the start
# button, a player that the arrow keys move and the screen's edges stop,
# enemies that come and go and are freed, a score that rises once a second,
# a game that ends when an enemy touches the player, and the button that
# starts the next one. Prints "dodge play: N passed, M failed" and exits
# with 1 when a check failed.
extends "game_driver.gd"

const FPS = 60
const SCREEN = Vector2(480, 720)
const START = Vector2(240, 450)
const SPEED = 400.0
const TITLE = "Dodge the\nCreeps!"

var hud
var objects_at_title = 0

# The phase being played and the frame it began at.
var phase = "title"
var phase_start = 0

# What the game has shown so far in this game.
var score_changes = []  # [frame, score] each time the label changed
var last_score = "0"
var enemies_seen = {}   # instance id -> true
var most_enemies = 0
var hits = 0
var game_start = 0
var travel_start = Vector2()
var escaped = ""         # where the player was first seen off the screen


func _initialize():
	._initialize()
	hud = main.get_node("HUD")
	player.connect("hit", self, "_on_hit")


func _on_hit():
	hits += 1


func message():
	return hud.get_node("Message")


func score_text():
	return hud.get_node("ScoreLabel").text


func button():
	return hud.get_node("StartButton")


# A click of the left mouse button at the middle of the start button.
func click_start():
	var at = button().get_global_rect().position + button().get_global_rect().size / 2
	for pressed in [true, false]:
		var click = InputEventMouseButton.new()
		click.button_index = BUTTON_LEFT
		click.pressed = pressed
		click.position = at
		click.global_position = at
		Input.parse_input_event(click)


func press(actions):
	for action in ["ui_left", "ui_right", "ui_up", "ui_down"]:
		if action in actions:
			Input.action_press(action)
		else:
			Input.action_release(action)


func enter(next):
	phase = next
	phase_start = frame


func inside_screen(at):
	return at.x >= 0 and at.x <= SCREEN.x and at.y >= 0 and at.y <= SCREEN.y


func watch_game():
	if player.visible and not inside_screen(player.position) and escaped == "":
		escaped = "frame %d: %s" % [frame, player.position]
	var enemies = get_nodes_in_group("enemies")
	most_enemies = max(most_enemies, enemies.size())
	for e in enemies:
		enemies_seen[e.get_instance_id()] = true
	if score_text() != last_score:
		last_score = score_text()
		score_changes.append([frame, int(last_score)])


func freed_enemies():
	var freed = 0
	for id in enemies_seen:
		if instance_from_id(id) == null:
			freed += 1
	return freed


func begin_game():
	score_changes = []
	last_score = score_text()
	enemies_seen = {}
	hits = 0
	game_start = frame


# Checks the score of the game that began at game_start: 0 at the start, then
# one more each second once the start timer (2 s) is over, up to `until`.
func check_score(until):
	var seconds = int((until - game_start - 2 * FPS) / FPS)
	check(escaped == "", "the player stayed inside the screen; off it at %s" % escaped)
	check(score_changes.size() == seconds, "%d score changes in %d seconds: %s" % [score_changes.size(), seconds, score_changes])
	for i in score_changes.size():
		var change = score_changes[i]
		check(change[1] == i + 1, "the score went up by one: %s" % [change])
		check(abs(change[0] - (game_start + (i + 3) * FPS)) <= 1, "score %d came at frame %d, a second after the last" % [change[1], change[0]])


func _iteration(_delta):
	frame += 1
	var t = frame - phase_start
	match phase:
		"title":
			if t == 5:
				check(message().visible and message().text == TITLE, "the title is shown: %s" % message().text)
				check(button().visible, "the start button is shown")
				check(not player.visible, "the player is hidden before a game")
				check(get_nodes_in_group("enemies").empty(), "no enemy before a game")
				objects_at_title = Performance.get_monitor(Performance.OBJECT_COUNT)
				click_start()
				begin_game()
				enter("started")
		"started":
			if t == 1:
				check(not button().visible, "the button hides once pressed")
				check(message().visible and message().text == "Get Ready", "Get Ready is shown: %s" % message().text)
				check(player.visible and player.position == START, "the player is at its start: %s" % player.position)
				check(score_text() == "0", "the score starts at 0")
				# No enemy may end this game while the keys are tried.
				shape.disabled = true
				press(["ui_right"])
				enter("right")
		"right":
			watch_game()
			if t == FPS / 2:
				check(is_equal_approx(player.position.x, START.x + SPEED / 2), "half a second right moves 200 px: %s" % player.position)
			if t == 2 * FPS:
				check(player.position == Vector2(SCREEN.x, START.y), "the right edge stops the player: %s" % player.position)
				press(["ui_up"])
				enter("up")
		"up":
			watch_game()
			if t == 2 * FPS:
				check(player.position == Vector2(SCREEN.x, 0), "the top edge stops the player: %s" % player.position)
				travel_start = player.position
				press(["ui_left", "ui_down"])
				enter("diagonal")
		"diagonal":
			watch_game()
			if t == FPS:
				var moved = player.position - travel_start
				check(abs(moved.length() - SPEED) < 1 and abs(moved.x + moved.y) < 0.01,
						"two keys move as fast along the diagonal: %s" % moved)
				press([])
				travel_start = player.position
				enter("still")
		"still":
			watch_game()
			if t == FPS:
				check(player.position == travel_start, "with no key the player stays: %s" % player.position)
			if t == 5 * FPS:
				check(most_enemies >= 3, "enemies are on screen: at most %d at once" % most_enemies)
				check(enemies_seen.size() >= 15, "enemies keep coming: %d so far" % enemies_seen.size())
				check(freed_enemies() >= 3, "enemies that left the screen were freed: %d" % freed_enemies())
				# Let the next enemy touch the player: the player steps onto it.
				shape.disabled = false
				var target = null
				for e in get_nodes_in_group("enemies"):
					if inside_screen(e.position):
						target = e
				check(target != null, "an enemy on screen to step onto")
				if target != null:
					player.position = target.position
				enter("hit")
		"hit":
			watch_game()
			if t == 5:
				check(hits == 1, "the player was hit once: %d" % hits)
				check(not player.visible, "the hit player is hidden")
				check(message().visible and message().text == "Game Over", "Game Over is shown: %s" % message().text)
				check(not button().visible, "no button yet")
				check_score(phase_start)
			if t == 3 * FPS - 5:
				check(message().text == TITLE and not button().visible, "after two seconds, the title: %s" % message().text)
			if t == 3 * FPS + 5:
				check(message().text == TITLE and button().visible, "the title and the button are back: %s" % message().text)
				check(score_changes.size() == int((phase_start - game_start - 2 * FPS) / FPS), "the score stopped at the hit")
				enter("clearing")
		"clearing":
			if get_nodes_in_group("enemies").empty():
				# Freed objects leave the count at the end of the frame.
				if t > 0 and Performance.get_monitor(Performance.OBJECT_COUNT) == objects_at_title:
					check(true, "every enemy was freed: the object count is the title's")
					check(freed_enemies() == enemies_seen.size(), "none of %d enemies lives" % enemies_seen.size())
					click_start()
					begin_game()
					enter("restarted")
			if t == 10 * FPS:
				check(false, "enemies left: %d, objects %d at the title, %d now" % [get_nodes_in_group("enemies").size(),
						objects_at_title, Performance.get_monitor(Performance.OBJECT_COUNT)])
				finish()
		"restarted":
			watch_game()
			if t == 1:
				check(not button().visible and message().text == "Get Ready", "the button restarts the game")
				check(player.visible and player.position == START and not shape.disabled, "the player is back, hittable")
				check(score_text() == "0", "the score is 0 again")
				shape.disabled = true
			if t == 4 * FPS + 1:
				check_score(frame)
				check(hits == 0, "no hit in the new game")
				finish()


func finish():
	press([])
	summarize("play")
	phase = "done"
