# Drives the Go class Checker, which calls the engine through typed
# classes, and prints one "typed:" line per check for tests/typed to read.
extends SceneTree

func count():
	return Performance.get_monitor(Performance.OBJECT_COUNT)

func _init():
	var script = load("res://checker.gdns")
	# The first call into Go on the main thread makes the binding's own
	# objects (its frame hook), which live until the library goes: they are
	# counted before.
	var warm = script.new()
	warm.EngineVersion()
	warm.free()
	var before = count()
	var t = script.new()
	root.add_child(t)
	print("typed: sprite position %s" % t.AddSprite())
	print("typed: seen from the script %s" % t.get_node("Sprite").position)
	print("typed: found %s" % t.FindSprite())
	print("typed: pause modes %s" % t.PauseModes())
	print("typed: pause mode seen from the script %d" % t.pause_mode)
	print("typed: engine %s" % t.EngineVersion())
	print("typed: collections %s" % t.Collections())
	var held = load("res://holder.gdns").new()
	held.name = "Held"
	t.add_child(held)
	print("typed: go values %s" % t.GoValues())
	t.remove_child(held)
	held.free()
	print("typed: connect %s" % t.ConnectSignal())
	print("typed: renamed %s" % t.Renamed())
	print("typed: loaded %s" % t.LoadResource())
	var id = t.MakeImage()
	t.Collect()
	print("typed: image held %s %s" % [instance_from_id(id) != null, t.ImageSize()])
	print("typed: texture %s" % t.TextureSprite())
	print("typed: call group %s" % t.CallGroup())
	print("typed: renamed %s" % t.Renamed())
	print("typed: deferred %s" % t.DeferredValues())
	t.FreeMade()
	print("typed: children after freeing %d" % t.get_child_count())
	t.DropReferences()
	var released = false
	for i in 400:
		if instance_from_id(id) == null:
			released = true
			break
		t.Collect()
		OS.delay_msec(5)
	print("typed: image released %s" % released)
	root.remove_child(t)
	t.free()
	var after = count()
	for i in 400:
		if after == before:
			break
		OS.delay_msec(5)
		after = count()
	print("typed: objects before %d after %d" % [before, after])
	quit()
