# Properties set and read through Go, and their hint, hint text and usage as
# the engine lists them.
extends "res://checks.gd"

func _init():
	var p = load("res://props.gdns").new()

	same(p.Speed, 10.0, "Speed from the constructor")
	same(p.title, "start", "title from the constructor")
	same(p.Where, Vector2(1, 2), "Where from the constructor")

	p.Speed = 42.5
	p.Volume = 250
	p.Mode = 2
	p.title = "ünï"
	p.Visible = false
	p.Where = Vector2(5, 6)
	p.Count = 7
	p.Label = "go"
	same(p.Speed, 42.5, "Speed set")
	same(p.Mode, 2, "Mode set")
	same(p.title, "ünï", "title set")
	same(p.Visible, false, "Visible set")
	same(p.Count, 7, "Count (a Go int) set")
	same(p.Label, "go", "Label (a Go string) set")
	same(p.Describe(), "42.5 250 2 ünï false {5 6} 7 go", "the Go fields after the sets")
	p.Mode = "1"
	same(p.Mode, 1, "a text set into an int property is converted")

	var listed = {}
	for property in p.get_property_list():
		listed[property.name] = [property.type, property.hint, property.hint_string, property.usage]
	var default_usage = PROPERTY_USAGE_STORAGE | PROPERTY_USAGE_EDITOR | PROPERTY_USAGE_NETWORK
	var want = {
		"Speed": [TYPE_REAL, PROPERTY_HINT_RANGE, "0,100,0.5", default_usage],
		"Volume": [TYPE_REAL, PROPERTY_HINT_EXP_RANGE, "1,1000", PROPERTY_USAGE_STORAGE | PROPERTY_USAGE_NETWORK],
		"Mode": [TYPE_INT, PROPERTY_HINT_ENUM, "Walk,Run,Fly", default_usage],
		"title": [TYPE_STRING, PROPERTY_HINT_NONE, "", PROPERTY_USAGE_STORAGE],
		"Visible": [TYPE_BOOL, PROPERTY_HINT_NONE, "", default_usage],
		"Where": [TYPE_VECTOR2, PROPERTY_HINT_NONE, "", default_usage],
		# Go's own int and string: the engine type they convert to.
		"Count": [TYPE_INT, PROPERTY_HINT_RANGE, "0,10", default_usage],
		"Label": [TYPE_STRING, PROPERTY_HINT_NONE, "", default_usage],
	}
	for name in want:
		same(listed.get(name), want[name], "get_property_list() entry of %s" % name)

	p.free()
	summary("properties")
