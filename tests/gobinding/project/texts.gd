# Texts from Go that are not plain UTF-8 reach the engine as Go decodes
# them: each invalid byte a replacement character; a NUL ends the text.
extends "res://checks.gd"

func _init():
	var t = load("res://texts.gdns").new()
	same(t.Invalid(), "a\uFFFDb\uFFFD\uFFFDc", "invalid bytes become U+FFFD, one each")
	same(t.WithNul(), "left", "the engine's String ends at the NUL")
	same(t.WithBOM(), "\uFEFFmarked", "a leading byte order mark is kept")
	same(t.WithBOM().length(), 7, "the mark is one character")
	same(t.ThroughTypedCall(), "x\uFFFDy", "through a typed call too")
	same(t.Length("\uFFFD"), 3, "and back: U+FFFD is three bytes in Go")
	# From the engine, a code point that UTF-8 cannot hold is one U+FFFD,
	# through a dynamic and a typed call alike.
	var n = Node.new()
	n.name = "x" + char(0xD800) + "y"
	same(t.DynamicName(n), "x\uFFFDy", "a lone surrogate from the engine, dynamic call")
	same(t.TypedName(n), "x\uFFFDy", "a lone surrogate from the engine, typed call")
	n.free()
	summary("texts")
