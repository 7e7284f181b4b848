package gdnative

import "unsafe"

// Scalar and text types under the engine's names. A method parameter or a
// property of one of these types travels as the engine type of the same
// name: the integers as int, Real, Float and Double as real, the texts as
// String.
type (
	// Bool is the engine's boolean.
	Bool bool
	// Int is the engine's integer as Go code usually holds it.
	Int int
	// Int64T is the engine's 64-bit integer, the width a variant holds.
	Int64T int64
	// Uint is an unsigned integer.
	Uint uint
	// Uint8T is an unsigned byte.
	Uint8T uint8
	// Uint32T is an unsigned 32-bit integer.
	Uint32T uint32
	// Uint64T is an unsigned 64-bit integer.
	Uint64T uint64
	// SignedChar is a signed byte.
	SignedChar int8
	// Char is a text, as the engine's C interface passes it.
	Char string
	// WcharT is a text, as the engine's wide-character interface passes it.
	WcharT string
	// Real is the engine's single-precision real, as vectors hold it.
	Real float32
	// Float is a single-precision real.
	Float float32
	// Double is the engine's double-precision real, as a variant holds it.
	Double float64
	// String is the engine's text, held in Go as UTF-8.
	String string
)

// Vector2 is a 2D vector.
type Vector2 struct{ X, Y Real }

// Vector3 is a 3D vector.
type Vector3 struct{ X, Y, Z Real }

// Rect2 is a 2D rectangle: its position and its size.
type Rect2 struct{ Position, Size Vector2 }

// Transform2D is a 2D transform: the two axes and the origin.
type Transform2D struct{ X, Y, Origin Vector2 }

// Plane is a plane: its normal and its distance from the origin.
type Plane struct {
	Normal Vector3
	D      Real
}

// Quat is a quaternion.
type Quat struct{ X, Y, Z, W Real }

// Aabb is an axis-aligned box: its position and its size.
type Aabb struct{ Position, Size Vector3 }

// Basis is a 3x3 matrix, row by row as the engine stores it.
type Basis struct{ X, Y, Z Vector3 }

// Transform is a 3D transform: a basis and an origin.
type Transform struct {
	Basis  Basis
	Origin Vector3
}

// Color is a colour with its components from 0 to 1.
type Color struct{ R, G, B, A Real }

// NodePath is the path of a node or a property, in its text form.
type NodePath string

// Rid is the engine's handle of a server resource. It is not owned: the
// engine's server frees the resource.
type Rid struct{ raw uint64 }

// ID returns the resource's identifier as the engine numbers it; 0 for the
// empty handle.
func (r Rid) ID() int64 { return ridID(r) }

// Pool arrays: the engine's packed arrays, held in Go as slices.
type (
	// PoolByteArray is a packed array of bytes.
	PoolByteArray []byte
	// PoolIntArray is a packed array of 32-bit integers.
	PoolIntArray []int32
	// PoolRealArray is a packed array of reals.
	PoolRealArray []Real
	// PoolStringArray is a packed array of texts.
	PoolStringArray []String
	// PoolVector2Array is a packed array of 2D vectors.
	PoolVector2Array []Vector2
	// PoolVector3Array is a packed array of 3D vectors.
	PoolVector3Array []Vector3
	// PoolColorArray is a packed array of colours.
	PoolColorArray []Color
)

// Array is the engine's array of variants, held in Go as the Go values of
// its elements (see Variant.Interface). Making a variant of it copies the
// elements into a new engine array.
type Array []any

// DictionaryEntry is one key and its value.
type DictionaryEntry struct{ Key, Value any }

// Dictionary is the engine's dictionary, held in Go as its entries in the
// engine's order, keys and values as Variant.Interface gives them.
type Dictionary []DictionaryEntry

// Get returns the value of key and whether the dictionary has it. Keys are
// compared as Go compares them with ==; keys that Go cannot compare (arrays,
// dictionaries, pool arrays) are never found.
func (d Dictionary) Get(key any) (any, bool) {
	for _, e := range d {
		if comparableEqual(e.Key, key) {
			return e.Value, true
		}
	}
	return nil, false
}

func comparableEqual(a, b any) (equal bool) {
	defer func() {
		if recover() != nil {
			equal = false
		}
	}()
	return a == b
}

// Pointer is an untyped address, for values that have no Go form.
type Pointer struct{ Address uintptr }

// Object is an engine object: its address, or nil. An Object read from a
// variant (AsObject, Interface, method arguments, the results of Call and
// Get, the elements of arrays and dictionaries) holds a reference of its
// own when the object is reference-counted (Reference and the classes
// below it), which all copies of that Object share and which is dropped
// once Go has collected the last of them; so a Reference that only Go
// holds stays alive. Other objects live as the engine decides, and an
// Object of one keeps nothing alive.
//
// Two Objects of one engine object may hold different references and so
// differ as Go values: compare their Pointers to ask whether they are the
// same object.
type Object struct {
	ptr  unsafe.Pointer
	held *heldReference
}

// ObjectAt makes an Object of an engine object's address. It takes no
// reference: the object lives as the engine decides.
func ObjectAt(ptr unsafe.Pointer) Object { return Object{ptr: ptr} }

// Pointer returns the engine object's address, for the engine's C
// interface.
func (o Object) Pointer() unsafe.Pointer { return o.ptr }

// IsNil tells whether there is no object.
func (o Object) IsNil() bool { return o.ptr == nil }
