package gdnative

// #include "cvalues.h"
import "C"

import (
	"math"
	"unsafe"
)

// Variant is the engine's dynamically typed value: 24 bytes, the type in the
// first word and the value, or a pointer to it, after it.
//
// Scalars, vectors, rectangles, planes, quaternions and colours are read and
// written here from their bytes, as the engine lays them out; texts, paths,
// transforms, bases, boxes, objects, arrays and dictionaries go through the
// engine. A variant of another type is converted as the engine converts it.
type Variant struct{ raw [3]uint64 }

func (v *Variant) c() *C.godot_variant { return (*C.godot_variant)(unsafe.Pointer(v)) }

// The value's bytes, after the type word.
func (v *Variant) data() unsafe.Pointer { return unsafe.Pointer(&v.raw[1]) }

// Type returns the engine type the variant holds.
func (v *Variant) Type() VariantType { return VariantType(uint32(v.raw[0])) }

// IsNil tells whether the variant holds nothing.
func (v *Variant) IsNil() bool { return v.Type() == VariantTypeNil }

// ownsNothing tells whether destroying the variant would release nothing:
// its value lives in its own bytes.
func (v *Variant) ownsNothing() bool {
	switch v.Type() {
	case VariantTypeNil, VariantTypeBool, VariantTypeInt, VariantTypeReal, VariantTypeVector2,
		VariantTypeRect2, VariantTypeVector3, VariantTypePlane, VariantTypeQuat, VariantTypeColor,
		VariantTypeRid:
		return true
	}
	return false
}

// Destroy releases what the variant holds and leaves it nil. Only for a
// variant that the caller owns: one it made and did not hand to the engine.
func (v *Variant) Destroy() {
	if !v.ownsNothing() {
		C.q_variant_destroy(v.c())
	}
	*v = Variant{}
}

// Copy returns a new variant with the same value, owned by the caller.
func (v *Variant) Copy() Variant {
	if v.ownsNothing() {
		return *v
	}
	var c Variant
	C.q_variant_copy(c.c(), v.c())
	return c
}

func withType(t VariantType) Variant { return Variant{raw: [3]uint64{uint64(t)}} }

// NewVariantNil makes the nil variant.
func NewVariantNil() Variant { return Variant{} }

// NewVariantBool makes a boolean variant.
func NewVariantBool(b Bool) Variant {
	v := withType(VariantTypeBool)
	if b {
		v.raw[1] = 1
	}
	return v
}

// NewVariantInt makes an integer variant.
func NewVariantInt[T ~int64 | ~int](i T) Variant {
	v := withType(VariantTypeInt)
	v.raw[1] = uint64(int64(i))
	return v
}

// NewVariantInt64T makes an integer variant.
func NewVariantInt64T(i Int64T) Variant { return NewVariantInt(i) }

// NewVariantUint makes an integer variant of an unsigned value, as the
// engine converts it.
func NewVariantUint(u Uint64T) Variant {
	var v Variant
	C.q_variant_new_uint(v.c(), C.uint64_t(u))
	return v
}

// NewVariantReal makes a real variant; the engine holds it in double
// precision.
func NewVariantReal[T ~float32 | ~float64](r T) Variant {
	v := withType(VariantTypeReal)
	v.raw[1] = math.Float64bits(float64(r))
	return v
}

// NewVariantDouble makes a real variant.
func NewVariantDouble(d Double) Variant { return NewVariantReal(d) }

// stringData is the address of a text's bytes, for C (which reads them only
// during the call).
func stringData(s string) *C.char {
	if len(s) == 0 {
		return nil
	}
	return (*C.char)(unsafe.Pointer(*(*unsafe.Pointer)(unsafe.Pointer(&s))))
}

// NewVariantString makes a text variant, owned by the caller until it is
// handed to the engine.
func NewVariantString(s String) Variant {
	var v Variant
	C.q_variant_new_string(v.c(), stringData(string(s)), C.godot_int(len(s)))
	return v
}

// NewVariantNodePath makes a path variant.
func NewVariantNodePath(p NodePath) Variant {
	var v Variant
	C.q_variant_new_node_path(v.c(), stringData(string(p)), C.godot_int(len(p)))
	return v
}

// inline stores a value that the engine keeps in the variant's own bytes.
func inline[T any](t VariantType, value T) Variant {
	v := withType(t)
	*(*T)(v.data()) = value
	return v
}

// NewVariantVector2 makes a 2D vector variant.
func NewVariantVector2(x Vector2) Variant { return inline(VariantTypeVector2, x) }

// NewVariantVector3 makes a 3D vector variant.
func NewVariantVector3(x Vector3) Variant { return inline(VariantTypeVector3, x) }

// NewVariantRect2 makes a rectangle variant.
func NewVariantRect2(x Rect2) Variant { return inline(VariantTypeRect2, x) }

// NewVariantPlane makes a plane variant.
func NewVariantPlane(x Plane) Variant { return inline(VariantTypePlane, x) }

// NewVariantQuat makes a quaternion variant.
func NewVariantQuat(x Quat) Variant { return inline(VariantTypeQuat, x) }

// NewVariantColor makes a colour variant.
func NewVariantColor(x Color) Variant { return inline(VariantTypeColor, x) }

// NewVariantRid makes a resource handle variant.
func NewVariantRid(x Rid) Variant { return inline(VariantTypeRid, x) }

// NewVariantTransform2D makes a 2D transform variant.
func NewVariantTransform2D(x Transform2D) Variant {
	var v Variant
	C.q_variant_new_transform2d(v.c(), unsafe.Pointer(&x))
	return v
}

// NewVariantAabb makes a box variant.
func NewVariantAabb(x Aabb) Variant {
	var v Variant
	C.q_variant_new_aabb(v.c(), unsafe.Pointer(&x))
	return v
}

// NewVariantBasis makes a basis variant.
func NewVariantBasis(x Basis) Variant {
	var v Variant
	C.q_variant_new_basis(v.c(), unsafe.Pointer(&x))
	return v
}

// NewVariantTransform makes a 3D transform variant.
func NewVariantTransform(x Transform) Variant {
	var v Variant
	C.q_variant_new_transform(v.c(), unsafe.Pointer(&x))
	return v
}

// NewVariantObject makes an object variant; a reference-counted object
// gains a reference while the variant lives.
func NewVariantObject(o Object) Variant {
	if o.ptr == nil {
		return Variant{}
	}
	var v Variant
	C.q_variant_new_object(v.c(), o.ptr)
	return v
}

// AsBool reads the variant as a boolean.
func (v *Variant) AsBool() Bool {
	if v.Type() == VariantTypeBool {
		return v.raw[1]&0xff != 0
	}
	return C.q_variant_as_bool(v.c()) != false
}

// AsInt reads the variant as an integer.
func (v *Variant) AsInt() Int64T {
	if v.Type() == VariantTypeInt {
		return Int64T(v.raw[1])
	}
	return Int64T(C.q_variant_as_int(v.c()))
}

// AsInt64T reads the variant as an integer.
func (v *Variant) AsInt64T() Int64T { return v.AsInt() }

// AsUint reads the variant as an unsigned integer.
func (v *Variant) AsUint() Uint64T {
	if v.Type() == VariantTypeInt {
		return Uint64T(v.raw[1])
	}
	return Uint64T(C.q_variant_as_uint(v.c()))
}

// AsDouble reads the variant as a real in the engine's double precision.
func (v *Variant) AsDouble() Double {
	if v.Type() == VariantTypeReal {
		return Double(math.Float64frombits(v.raw[1]))
	}
	return Double(C.q_variant_as_real(v.c()))
}

// AsReal reads the variant as a single-precision real.
func (v *Variant) AsReal() Real { return Real(v.AsDouble()) }

// AsFloat reads the variant as a single-precision real.
func (v *Variant) AsFloat() Float { return Float(v.AsDouble()) }

// AsString reads the variant as a text.
func (v *Variant) AsString() String {
	if v.Type() == VariantTypeString {
		// The engine's string lives in the variant's own bytes.
		return String(goString((*C.godot_string)(v.data())))
	}
	var s C.godot_string
	C.q_variant_as_string(v.c(), &s)
	defer C.q_string_destroy(&s)
	return String(goString(&s))
}

// AsNodePath reads the variant as a path.
func (v *Variant) AsNodePath() NodePath {
	var s C.godot_string
	C.q_variant_node_path_string(v.c(), &s)
	defer C.q_string_destroy(&s)
	return NodePath(goString(&s))
}

// fromBytes reads a value that the engine keeps in the variant's own bytes
// when the variant is of type t, and otherwise asks the engine to convert.
func fromBytes[T any](v *Variant, t VariantType, convert func(*C.godot_variant, unsafe.Pointer)) T {
	if v.Type() == t {
		return *(*T)(v.data())
	}
	var x T
	convert(v.c(), unsafe.Pointer(&x))
	return x
}

func asVector2(v *C.godot_variant, p unsafe.Pointer) { C.q_variant_as_vector2(v, p) }
func asVector3(v *C.godot_variant, p unsafe.Pointer) { C.q_variant_as_vector3(v, p) }
func asRect2(v *C.godot_variant, p unsafe.Pointer)   { C.q_variant_as_rect2(v, p) }
func asPlane(v *C.godot_variant, p unsafe.Pointer)   { C.q_variant_as_plane(v, p) }
func asQuat(v *C.godot_variant, p unsafe.Pointer)    { C.q_variant_as_quat(v, p) }
func asColor(v *C.godot_variant, p unsafe.Pointer)   { C.q_variant_as_color(v, p) }
func asRid(v *C.godot_variant, p unsafe.Pointer)     { C.q_variant_as_rid(v, p) }

// AsVector2 reads the variant as a 2D vector.
func (v *Variant) AsVector2() Vector2 { return fromBytes[Vector2](v, VariantTypeVector2, asVector2) }

// AsVector3 reads the variant as a 3D vector.
func (v *Variant) AsVector3() Vector3 { return fromBytes[Vector3](v, VariantTypeVector3, asVector3) }

// AsRect2 reads the variant as a rectangle.
func (v *Variant) AsRect2() Rect2 { return fromBytes[Rect2](v, VariantTypeRect2, asRect2) }

// AsPlane reads the variant as a plane.
func (v *Variant) AsPlane() Plane { return fromBytes[Plane](v, VariantTypePlane, asPlane) }

// AsQuat reads the variant as a quaternion.
func (v *Variant) AsQuat() Quat { return fromBytes[Quat](v, VariantTypeQuat, asQuat) }

// AsColor reads the variant as a colour.
func (v *Variant) AsColor() Color { return fromBytes[Color](v, VariantTypeColor, asColor) }

// AsRid reads the variant as a resource handle.
func (v *Variant) AsRid() Rid { return fromBytes[Rid](v, VariantTypeRid, asRid) }

// AsTransform2D reads the variant as a 2D transform.
func (v *Variant) AsTransform2D() Transform2D {
	var x Transform2D
	C.q_variant_as_transform2d(v.c(), unsafe.Pointer(&x))
	return x
}

// AsAabb reads the variant as a box.
func (v *Variant) AsAabb() Aabb {
	var x Aabb
	C.q_variant_as_aabb(v.c(), unsafe.Pointer(&x))
	return x
}

// AsBasis reads the variant as a basis.
func (v *Variant) AsBasis() Basis {
	var x Basis
	C.q_variant_as_basis(v.c(), unsafe.Pointer(&x))
	return x
}

// AsTransform reads the variant as a 3D transform.
func (v *Variant) AsTransform() Transform {
	var x Transform
	C.q_variant_as_transform(v.c(), unsafe.Pointer(&x))
	return x
}

// AsObject reads the variant as an engine object; a nil Object when it
// holds none.
func (v *Variant) AsObject() Object {
	if v.Type() != VariantTypeObject {
		return Object{}
	}
	return Object{unsafe.Pointer(C.q_variant_as_object(v.c()))}
}

func ridID(r Rid) int64 { return int64(C.q_rid_id(unsafe.Pointer(&r))) }
