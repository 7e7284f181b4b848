# Loads the probe library, whose godot_gdnative_init runs the checks and
# prints the summary, then quits.
extends SceneTree

func _init():
	var lib = GDNative.new()
	lib.library = load("res://probe.gdnlib")
	lib.initialize()
	lib.terminate()
	quit()
