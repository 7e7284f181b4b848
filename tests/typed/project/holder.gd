# Drives the Go class Holder, whose properties hold engine objects: set
# from a scene file, read by the script, set with values of the wrong
# class. Prints one "holder:" line per check for tests/typed to read.
extends SceneTree

func property(o, name):
	for p in o.get_property_list():
		if p.name == name:
			return "type=%d hint=%d hint_string=%s" % [p.type, p.hint, p.hint_string]
	return "missing"

func _init():
	var h = load("res://holder.tscn").instance()
	root.add_child(h)
	print("holder: registered %s" % property(h, "Part"))
	print("holder: icon registered %s" % property(h, "Icon"))
	print("holder: object types are %d and %d" % [TYPE_OBJECT, PROPERTY_HINT_RESOURCE_TYPE])
	print("holder: from the scene %s" % h.Held())
	print("holder: spawned %s" % h.Spawn())
	print("holder: child position %s" % h.get_node("Part").position)
	print("holder: read by the script %s" % h.Part.resource_path)

	h.Part = load("res://thing.tres")
	print("holder: after a Resource %s" % h.Held())
	h.Icon = h.Part
	h.Part = 7
	print("holder: after an int %s" % h.Held())
	var texture = ImageTexture.new()
	h.Icon = texture
	h.Part = null
	print("holder: texture and null %s" % h.Held())
	h.KeepBuddy()
	print("holder: buddy read by the script %s" % h.Buddy.name)
	h.Buddy = texture
	print("holder: buddy after a texture %s" % h.Held())

	var w = load("res://wrong.tscn").instance()
	print("holder: wrong scene %s" % w.Held())
	w.free()
	root.remove_child(h)
	h.free()
	quit()
