# Calls on what is not there: each is refused and reported, never a crash.
extends "res://checks.gd"

func _init():
	var g = load("res://guarded.gdns").new()
	var node = Node.new()
	node.add_child(Node.new())
	same(g.ChildCountOf(node), 1, "a Node argument reaches the method")
	same(g.ChildCountOf(Reference.new()), null, "a Reference for a Node parameter is refused")
	same(g.ChildCountOf(Resource.new()), null, "a Resource for a Node parameter is refused")
	same(g.ChildCountOf(null), null, "no object: the method runs and its panic is reported")

	g.Keep(node)
	same(g.KeptName(), str(node.name), "the kept node answers while it lives")
	node.free()
	same(g.KeptName(), null, "a typed call on the freed node is refused")
	same(g.KeptCall(), null, "a dynamic call on the freed node is refused")
	same(g.KeptAsArgument(), null, "the freed node as an argument is refused")
	var next = Node.new()
	same(g.ChildCountOf(next), 0, "a new node reaches Go after the freed one")
	same(g.KeptName(), null, "the freed node stays refused once a new node has taken its place")
	next.free()

	var kept = load("res://guarded.gdns").new()
	kept.name = "KeptSelf"
	kept.KeepSelf()
	same(g.KeptSelfName(), "KeptSelf", "an instance answers through its own Go value")
	kept.set_script(null)
	same(g.KeptSelfName(), "KeptSelf", "its node, without its script, still answers")
	kept.free()
	same(g.KeptSelfName(), null, "a typed call through a freed instance's own Go value is refused")

	var gone = keep_counted(g)
	check(gone.get_ref() == null, "the engine freed the reference-counted instance")
	same(g.KeptReferenceClass(), null, "once its last reference went, a typed call through it is refused")

	same(g.FreeSelf(), true, "Free inside its own method is refused: the instance stays")
	check(is_instance_valid(g), "the instance lives")
	var other = Node.new()
	g.FreeOther(other)
	check(not is_instance_valid(other), "Free of an unlocked node frees it")
	same(g.FreeReference(), null, "Free of a Reference panics, reported")
	g.free()
	print("guards: the engine went on")
	summary("guards")


# A reference-counted instance that keeps its own Go value, checked while it
# lives; its last reference goes with this function's locals.
func keep_counted(g):
	var counted = load("res://kept_reference.gdns").new()
	counted.KeepSelf()
	same(g.KeptReferenceClass(), "Reference", "a reference-counted instance answers through its own Go value")
	return weakref(counted)
