# The GDScript twin of the game's Player (examples/dodge/player.go).
extends Area2D

signal hit

const COLOR = Color(0.98, 0.82, 0.25)

export var Speed = 400.0
export var Radius = 24.0

var screen
var shape


func _ready():
	screen = get_viewport_rect().size
	shape = $CollisionShape2D
	hide()


func _process(delta):
	var velocity = Vector2()
	if Input.is_action_pressed("ui_right"):
		velocity.x += 1
	if Input.is_action_pressed("ui_left"):
		velocity.x -= 1
	if Input.is_action_pressed("ui_down"):
		velocity.y += 1
	if Input.is_action_pressed("ui_up"):
		velocity.y -= 1
	if velocity == Vector2():
		return
	position += velocity.normalized() * Speed * delta
	position.x = clamp(position.x, 0, screen.x)
	position.y = clamp(position.y, 0, screen.y)


func _draw():
	draw_circle(Vector2(), Radius, COLOR)
	var eye = Color(0.1, 0.1, 0.15)
	draw_circle(Vector2(-Radius / 2.5, -Radius / 3), Radius / 6, eye)
	draw_circle(Vector2(Radius / 2.5, -Radius / 3), Radius / 6, eye)


func Start(at):
	position = at
	show()
	shape.disabled = false


func OnBodyEntered(_body):
	hide()
	emit_signal("hit")
	shape.set_deferred("disabled", true)
