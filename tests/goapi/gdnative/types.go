// Package gdnative declares the value types, enumerations and registration
// calls of the binding that generated code uses.
package gdnative

// Numeric and text types under their engine names.
type (
	Bool       bool
	Int        int
	Int64T     int64
	Uint       uint
	Uint8T     uint8
	Uint32T    uint32
	Uint64T    uint64
	SignedChar int8
	Char       string
	WcharT     string
	Real       float32
	Float      float32
	Double     float64
	String     string
)

// Vector2 is a 2D vector.
type Vector2 struct{ X, Y Real }

// Vector3 is a 3D vector.
type Vector3 struct{ X, Y, Z Real }

// Composite engine values, opaque here.
type (
	Rect2       struct{ Position, Size Vector2 }
	Transform2D struct{ X, Y, Origin Vector2 }
	Plane       struct {
		Normal Vector3
		D      Real
	}
	Quat      struct{ X, Y, Z, W Real }
	Aabb      struct{ Position, Size Vector3 }
	Basis     struct{ X, Y, Z Vector3 }
	Transform struct {
		Basis  Basis
		Origin Vector3
	}
	Color            struct{ R, G, B, A Real }
	NodePath         struct{ path string }
	Rid              struct{ id uint64 }
	Dictionary       struct{ entries map[string]Variant }
	Array            struct{ items []Variant }
	PoolByteArray    []byte
	PoolIntArray     []int32
	PoolRealArray    []Real
	PoolStringArray  []String
	PoolVector2Array []Vector2
	PoolVector3Array []Vector3
	PoolColorArray   []Color
	Pointer          struct{ address uintptr }
)

// Object is an engine object as the engine hands it to callbacks.
type Object struct{ base uintptr }

// ID is the text that names the object's instance.
func (o Object) ID() string { return "" }
