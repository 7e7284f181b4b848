# Every value kind through a Go method, as argument and as result, and the
# engine's conversion of an argument of another type.
extends "res://checks.gd"

func _init():
	var v = load("res://values.gdns").new()

	same(v.EchoBool(true), true, "bool true")
	same(v.EchoBool(false), false, "bool false")
	for i in [0, 1, -1, 9223372036854775807, -9223372036854775807 - 1]:
		same(v.EchoInt(i), i, "int %d" % i)
		same(v.EchoInt64(i), i, "int64 %d" % i)
		same(v.EchoGdInt(i), i, "gdnative.Int %d" % i)
	same(v.EchoInt32(-2147483648), -2147483648, "int32")
	same(v.EchoUint64(4294967296), 4294967296, "uint64")
	for f in [0.0, 0.1, -1.0e300, 3.141592653589793, 1.0e-310]:
		same(v.EchoFloat64(f), f, "float64 %s" % f)
	same(v.EchoFloat32(0.5), 0.5, "float32")
	check(abs(v.EchoFloat32(0.1) - 0.1) < 1e-8, "float32 0.1: %s" % v.EchoFloat32(0.1))
	same(v.EchoReal(-2.25), -2.25, "gdnative.Real")

	for s in ["", "ascii", "héllo wörld", "日本語のテキスト", "emoji 🎮 and 𝄞", "tab\tnewline\n"]:
		same(v.EchoString(s), s, "string '%s'" % s)
		same(v.EchoGdString(s), s, "gdnative.String '%s'" % s)
		same(v.StringBytes(s), s.to_utf8().size(), "UTF-8 length of '%s'" % s)

	same(v.EchoVector2(Vector2(1.5, -2)), Vector2(1.5, -2), "Vector2")
	same(v.EchoVector3(Vector3(1, -2.5, 3)), Vector3(1, -2.5, 3), "Vector3")
	same(v.EchoRect2(Rect2(1, 2, 3, 4)), Rect2(1, 2, 3, 4), "Rect2")
	same(v.EchoTransform2D(Transform2D(0.5, Vector2(3, 4))), Transform2D(0.5, Vector2(3, 4)), "Transform2D")
	same(v.EchoPlane(Plane(0, 1, 0, 5)), Plane(0, 1, 0, 5), "Plane")
	same(v.EchoQuat(Quat(0.1, 0.2, 0.3, 0.9)), Quat(0.1, 0.2, 0.3, 0.9), "Quat")
	same(v.EchoAabb(AABB(Vector3(1, 2, 3), Vector3(4, 5, 6))), AABB(Vector3(1, 2, 3), Vector3(4, 5, 6)), "AABB")
	var basis = Basis(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9))
	same(v.EchoBasis(basis), basis, "Basis")
	same(v.EchoTransform(Transform(basis, Vector3(10, 11, 12))), Transform(basis, Vector3(10, 11, 12)), "Transform")
	same(v.EchoColor(Color(0.1, 0.2, 0.3, 0.4)), Color(0.1, 0.2, 0.3, 0.4), "Color")
	same(v.EchoNodePath(NodePath("a/b:c")), NodePath("a/b:c"), "NodePath")
	same(v.EchoNodePath(NodePath("")), NodePath(""), "empty NodePath")

	var rid = Physics2DServer.body_create()
	same(v.EchoRid(rid), rid, "RID")
	check(v.EchoRid(rid).get_id() == rid.get_id(), "RID id")
	Physics2DServer.free_rid(rid)

	same(v.EchoObject(self), self, "Object")
	same(v.EchoObject(null), null, "null Object")
	var node = Node.new()
	same(v.EchoNode(node), node, "*godot.Node")
	same(v.EchoNode(null), null, "a nil *godot.Node comes back as null")
	node.free()

	var d = {"a": 1, 2: [3, "x"], Vector2(1, 1): {"in": true}, "s": "ünï"}
	same(v.EchoDictionary(d), d, "Dictionary")
	same(v.EchoDictionary({}), {}, "empty Dictionary")
	var a = [1, "two", 3.5, [4], {"five": 5}, null, Vector2(6, 7), Color(1, 0, 0)]
	same(v.EchoArray(a), a, "Array")
	same(v.EchoArray([]), [], "empty Array")

	same(v.EchoPoolByteArray(PoolByteArray([0, 1, 255])), PoolByteArray([0, 1, 255]), "PoolByteArray")
	same(v.EchoPoolIntArray(PoolIntArray([-2147483648, 0, 7])), PoolIntArray([-2147483648, 0, 7]), "PoolIntArray")
	same(v.EchoPoolRealArray(PoolRealArray([0.5, -2.25])), PoolRealArray([0.5, -2.25]), "PoolRealArray")
	same(v.EchoPoolStringArray(PoolStringArray(["", "a", "ß日"])), PoolStringArray(["", "a", "ß日"]), "PoolStringArray")
	same(v.EchoPoolVector2Array(PoolVector2Array([Vector2(1, 2)])), PoolVector2Array([Vector2(1, 2)]), "PoolVector2Array")
	same(v.EchoPoolVector3Array(PoolVector3Array([Vector3(1, 2, 3)])), PoolVector3Array([Vector3(1, 2, 3)]), "PoolVector3Array")
	same(v.EchoPoolColorArray(PoolColorArray([Color(0, 0.5, 1)])), PoolColorArray([Color(0, 0.5, 1)]), "PoolColorArray")
	same(v.EchoPoolIntArray(PoolIntArray()), PoolIntArray(), "empty PoolIntArray")

	same(v.Pair(1, "a"), [2, "a!"], "two results as an array")
	same(v.Point(1.5, 2), Vector2(3, 4), "two reals as a vector")

	# Arguments of another type, converted as the engine converts them.
	same(v.EchoString(42), "42", "int to string")
	same(v.EchoInt("17"), 17, "string to int")
	same(v.EchoInt(2.75), 2, "real to int")
	same(v.EchoFloat64(3), 3.0, "int to real")
	same(v.EchoBool(1), true, "int to bool")
	same(v.EchoVector2(null), Vector2(), "nil to Vector2")

	summary("values")
