# Loading the probe's NativeScript class loads the probe library: the engine
# calls its godot_gdnative_init, which runs the checks and prints their
# summary, then its godot_nativescript_init, which registers the classes used
# here. One line reports what the classes did.
extends SceneTree

func _init():
	var probe = load("res://probe.gdns").new()
	var tool_probe = load("res://probe_tool.gdns").new()
	probe.value = 42
	var signal_text = "none"
	for s in probe.get_signal_list():
		if s.name == "poked":
			signal_text = "poked(%s:%d)" % [s.args[0].name, s.args[0].type]
	print("quillon nativescript: add=%d value=%d tool=%d signal=%s sorted=%d" % [probe.add(2, 3), probe.value, tool_probe.add(40, 2), signal_text, probe.sort_check()])
	quit()
