# The GDScript counterpart of the Go and C++ classes: the same two methods.
extends Reference

func add(a: int, b: int) -> int:
	return a + b

func greet(name: String) -> String:
	return "Hello, " + name + "!"
