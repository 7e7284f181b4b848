# The GDScript twin of the game's Enemy (examples/dodge/enemy.go).
extends RigidBody2D

export var MinSpeed = 150.0
export var MaxSpeed = 250.0

var body
var phase = 0.0


func _ready():
	body = $Body


func _physics_process(delta):
	phase += delta * linear_velocity.length() / 20
	body.scale = Vector2(1, 1 + 0.25 * sin(phase))


func Launch(at, direction, speed):
	position = at
	rotation = direction
	linear_velocity = Vector2(speed, 0).rotated(direction)


func OnScreenExited():
	queue_free()
