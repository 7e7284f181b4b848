package gdnative

// #include "cvalues.h"
import "C"

import (
	"math"
	"runtime"
	"unsafe"

	"quillon.local/binding/internal/engine"
)

// Variant is the engine's dynamically typed value: 24 bytes, the type in the
// first word and the value, or a pointer to it, after it.
//
// Scalars, vectors, rectangles, planes, quaternions, colours and resource
// handles live in the variant's own bytes and are made and read here from
// those bytes, as the engine lays them out: faster than a call into the
// engine (bench/binding measures both). Transforms, bases and boxes live in
// memory that the engine allocated for the variant: they are made by the
// engine and read here through the variant's pointer. Texts, paths,
// objects, arrays and dictionaries go through the engine. A variant of
// another type is converted as the engine converts it.
type Variant struct{ raw [3]uint64 }

func (v *Variant) c() *C.godot_variant { return (*C.godot_variant)(unsafe.Pointer(v)) }

// fromC is the variant that C returned: taking values by value, C gets no
// address of Go's, which would move a Go variable to the heap on every call.
func fromC(c C.godot_variant) Variant { return *(*Variant)(unsafe.Pointer(&c)) }

// cValue is x in its C form, of the same layout.
func cValue[CT, T any](x T) CT { return *(*CT)(unsafe.Pointer(&x)) }

// goValue is x in its Go form, of the same layout.
func goValue[T, CT any](x CT) T { return *(*T)(unsafe.Pointer(&x)) }

// Go's forms of the engine's values have the engine's sizes: a difference
// makes one of each pair negative, which does not compile.
const (
	_, _ = unsafe.Sizeof(Variant{}) - C.sizeof_godot_variant, C.sizeof_godot_variant - unsafe.Sizeof(Variant{})
	_, _ = unsafe.Sizeof(Vector2{}) - C.sizeof_godot_vector2, C.sizeof_godot_vector2 - unsafe.Sizeof(Vector2{})
	_, _ = unsafe.Sizeof(Vector3{}) - C.sizeof_godot_vector3, C.sizeof_godot_vector3 - unsafe.Sizeof(Vector3{})
	_, _ = unsafe.Sizeof(Rect2{}) - C.sizeof_godot_rect2, C.sizeof_godot_rect2 - unsafe.Sizeof(Rect2{})
	_, _ = unsafe.Sizeof(Transform2D{}) - C.sizeof_godot_transform2d, C.sizeof_godot_transform2d - unsafe.Sizeof(Transform2D{})
	_, _ = unsafe.Sizeof(Plane{}) - C.sizeof_godot_plane, C.sizeof_godot_plane - unsafe.Sizeof(Plane{})
	_, _ = unsafe.Sizeof(Quat{}) - C.sizeof_godot_quat, C.sizeof_godot_quat - unsafe.Sizeof(Quat{})
	_, _ = unsafe.Sizeof(Aabb{}) - C.sizeof_godot_aabb, C.sizeof_godot_aabb - unsafe.Sizeof(Aabb{})
	_, _ = unsafe.Sizeof(Basis{}) - C.sizeof_godot_basis, C.sizeof_godot_basis - unsafe.Sizeof(Basis{})
	_, _ = unsafe.Sizeof(Transform{}) - C.sizeof_godot_transform, C.sizeof_godot_transform - unsafe.Sizeof(Transform{})
	_, _ = unsafe.Sizeof(Color{}) - C.sizeof_godot_color, C.sizeof_godot_color - unsafe.Sizeof(Color{})
	_, _ = unsafe.Sizeof(Rid{}) - C.sizeof_godot_rid, C.sizeof_godot_rid - unsafe.Sizeof(Rid{})
)

// The value's bytes, after the type word.
func (v *Variant) data() unsafe.Pointer { return unsafe.Pointer(&v.raw[1]) }

// held is the address of a value that the engine keeps behind a pointer:
// the first word of the value's bytes. Only read through it: the memory is
// the engine's, and the variant's.
func (v *Variant) held() unsafe.Pointer { return *(*unsafe.Pointer)(v.data()) }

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
	return fromC(C.q_variant_copy(v.c()))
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
// engine converts it: the same 64 bits.
func NewVariantUint(u Uint64T) Variant {
	v := withType(VariantTypeInt)
	v.raw[1] = uint64(u)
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
	return Variant{raw: engine.NewStringVariant(string(s))}
}

// NewVariantNodePath makes a path variant.
func NewVariantNodePath(p NodePath) Variant {
	return fromC(C.q_variant_new_node_path(stringData(string(p)), C.godot_int(len(p))))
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
	return fromC(C.q_variant_new_transform2d(cValue[C.godot_transform2d](x)))
}

// NewVariantAabb makes a box variant.
func NewVariantAabb(x Aabb) Variant {
	return fromC(C.q_variant_new_aabb(cValue[C.godot_aabb](x)))
}

// NewVariantBasis makes a basis variant.
func NewVariantBasis(x Basis) Variant {
	return fromC(C.q_variant_new_basis(cValue[C.godot_basis](x)))
}

// NewVariantTransform makes a 3D transform variant.
func NewVariantTransform(x Transform) Variant {
	return fromC(C.q_variant_new_transform(cValue[C.godot_transform](x)))
}

// NewVariantObject makes an object variant; a reference-counted object
// gains a reference while the variant lives.
func NewVariantObject(o Object) Variant {
	if o.ptr == nil {
		return Variant{}
	}
	v := fromC(C.q_variant_new_object(o.ptr))
	runtime.KeepAlive(o)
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
	return String(engine.VariantString((*engine.Variant)(&v.raw)))
}

// AsNodePath reads the variant as a path.
func (v *Variant) AsNodePath() NodePath {
	s := C.q_variant_node_path_string(v.c())
	defer destroyString(s)
	return NodePath(goString(s))
}

// AsVector2 reads the variant as a 2D vector.
func (v *Variant) AsVector2() Vector2 {
	if v.Type() == VariantTypeVector2 {
		return *(*Vector2)(v.data())
	}
	return goValue[Vector2](C.q_variant_as_vector2(v.c()))
}

// AsVector3 reads the variant as a 3D vector.
func (v *Variant) AsVector3() Vector3 {
	if v.Type() == VariantTypeVector3 {
		return *(*Vector3)(v.data())
	}
	return goValue[Vector3](C.q_variant_as_vector3(v.c()))
}

// AsRect2 reads the variant as a rectangle.
func (v *Variant) AsRect2() Rect2 {
	if v.Type() == VariantTypeRect2 {
		return *(*Rect2)(v.data())
	}
	return goValue[Rect2](C.q_variant_as_rect2(v.c()))
}

// AsPlane reads the variant as a plane.
func (v *Variant) AsPlane() Plane {
	if v.Type() == VariantTypePlane {
		return *(*Plane)(v.data())
	}
	return goValue[Plane](C.q_variant_as_plane(v.c()))
}

// AsQuat reads the variant as a quaternion.
func (v *Variant) AsQuat() Quat {
	if v.Type() == VariantTypeQuat {
		return *(*Quat)(v.data())
	}
	return goValue[Quat](C.q_variant_as_quat(v.c()))
}

// AsColor reads the variant as a colour.
func (v *Variant) AsColor() Color {
	if v.Type() == VariantTypeColor {
		return *(*Color)(v.data())
	}
	return goValue[Color](C.q_variant_as_color(v.c()))
}

// AsRid reads the variant as a resource handle.
func (v *Variant) AsRid() Rid {
	if v.Type() == VariantTypeRid {
		return *(*Rid)(v.data())
	}
	return goValue[Rid](C.q_variant_as_rid(v.c()))
}

// AsTransform2D reads the variant as a 2D transform.
func (v *Variant) AsTransform2D() Transform2D {
	if v.Type() == VariantTypeTransform2D {
		return *(*Transform2D)(v.held())
	}
	return goValue[Transform2D](C.q_variant_as_transform2d(v.c()))
}

// AsAabb reads the variant as a box.
func (v *Variant) AsAabb() Aabb {
	if v.Type() == VariantTypeAabb {
		return *(*Aabb)(v.held())
	}
	return goValue[Aabb](C.q_variant_as_aabb(v.c()))
}

// AsBasis reads the variant as a basis.
func (v *Variant) AsBasis() Basis {
	if v.Type() == VariantTypeBasis {
		return *(*Basis)(v.held())
	}
	return goValue[Basis](C.q_variant_as_basis(v.c()))
}

// AsTransform reads the variant as a 3D transform.
func (v *Variant) AsTransform() Transform {
	if v.Type() == VariantTypeTransform {
		return *(*Transform)(v.held())
	}
	return goValue[Transform](C.q_variant_as_transform(v.c()))
}

// AsObject reads the variant as an engine object; a nil Object when it
// holds none. A reference-counted object gains a reference that the Object
// holds (see Object), so it outlives the variant.
func (v *Variant) AsObject() Object {
	if v.Type() != VariantTypeObject {
		return Object{}
	}
	return objectOfVariant(v.c())
}

func ridID(r Rid) int64 { return int64(C.q_rid_id(cValue[C.godot_rid](r))) }
