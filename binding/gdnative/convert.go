package gdnative

import (
	"reflect"
	"runtime"
	"unsafe"
)

// Interface returns the variant's value as a Go value: nil, bool, int64,
// float64, string, NodePath, Object, Array, Dictionary, or the value type of
// this package named after the engine type (Vector2, Rid, PoolIntArray, ...).
func (v *Variant) Interface() any {
	switch v.Type() {
	case VariantTypeNil:
		return nil
	case VariantTypeBool:
		return bool(v.AsBool())
	case VariantTypeInt:
		return int64(v.AsInt())
	case VariantTypeReal:
		return float64(v.AsDouble())
	case VariantTypeString:
		return string(v.AsString())
	case VariantTypeVector2:
		return v.AsVector2()
	case VariantTypeRect2:
		return v.AsRect2()
	case VariantTypeVector3:
		return v.AsVector3()
	case VariantTypeTransform2D:
		return v.AsTransform2D()
	case VariantTypePlane:
		return v.AsPlane()
	case VariantTypeQuat:
		return v.AsQuat()
	case VariantTypeAabb:
		return v.AsAabb()
	case VariantTypeBasis:
		return v.AsBasis()
	case VariantTypeTransform:
		return v.AsTransform()
	case VariantTypeColor:
		return v.AsColor()
	case VariantTypeNodePath:
		return v.AsNodePath()
	case VariantTypeRid:
		return v.AsRid()
	case VariantTypeObject:
		return v.AsObject()
	case VariantTypeDictionary:
		return v.AsDictionary()
	case VariantTypeArray:
		return v.AsArray()
	case VariantTypePoolByteArray:
		return v.AsPoolByteArray()
	case VariantTypePoolIntArray:
		return v.AsPoolIntArray()
	case VariantTypePoolRealArray:
		return v.AsPoolRealArray()
	case VariantTypePoolStringArray:
		return v.AsPoolStringArray()
	case VariantTypePoolVector2Array:
		return v.AsPoolVector2Array()
	case VariantTypePoolVector3Array:
		return v.AsPoolVector3Array()
	case VariantTypePoolColorArray:
		return v.AsPoolColorArray()
	}
	return nil
}

// EngineObjectHolder is what a Go value that stands for an engine object
// offers: the engine classes of package godot, and the user's structs that
// embed one of them.
type EngineObjectHolder interface {
	EngineObject() Object
}

// EngineObjectAttacher is what a Go value that stands for an engine object
// offers to be told its object.
type EngineObjectAttacher interface {
	AttachObject(Object)
}

// AttachObject tells value its engine object, when value can be told
// (EngineObjectAttacher); otherwise it does nothing. The create wrappers of
// generated code call it, so that a struct embedding an engine class knows
// its owner.
func AttachObject(value any, o Object) {
	if a, ok := value.(EngineObjectAttacher); ok {
		a.AttachObject(o)
	}
}

// VariantOf makes a new variant of a Go value, owned by the caller: the
// types of Interface, the Go and engine-named scalars and texts, a Variant
// (copied), an Object or anything that holds one (EngineObjectHolder),
// slices of the pool types' elements, and types whose underlying type is one
// of Go's scalars. Anything else gives nil.
func VariantOf[T any](value T) Variant {
	switch x := any(value).(type) {
	case nil:
		return Variant{}
	case bool:
		return NewVariantBool(Bool(x))
	case Bool:
		return NewVariantBool(x)
	case int:
		return NewVariantInt(x)
	case int64:
		return NewVariantInt(x)
	case int32:
		return NewVariantInt(int64(x))
	case Int:
		return NewVariantInt(x)
	case Int64T:
		return NewVariantInt(x)
	case uint64:
		return NewVariantUint(Uint64T(x))
	case Uint64T:
		return NewVariantUint(x)
	case float32:
		return NewVariantReal(x)
	case float64:
		return NewVariantReal(x)
	case Real:
		return NewVariantReal(x)
	case Double:
		return NewVariantReal(x)
	case string:
		return NewVariantString(String(x))
	case String:
		return NewVariantString(x)
	case Vector2:
		return NewVariantVector2(x)
	case Vector3:
		return NewVariantVector3(x)
	case Rect2:
		return NewVariantRect2(x)
	case Transform2D:
		return NewVariantTransform2D(x)
	case Plane:
		return NewVariantPlane(x)
	case Quat:
		return NewVariantQuat(x)
	case Aabb:
		return NewVariantAabb(x)
	case Basis:
		return NewVariantBasis(x)
	case Transform:
		return NewVariantTransform(x)
	case Color:
		return NewVariantColor(x)
	case NodePath:
		return NewVariantNodePath(x)
	case Rid:
		return NewVariantRid(x)
	case Object:
		return NewVariantObject(x)
	case Variant:
		return x.Copy()
	case *Variant:
		if x == nil {
			return NewVariantNil()
		}
		return x.Copy()
	case Array:
		return NewVariantArray(x)
	case []any:
		return NewVariantArray(x)
	case Dictionary:
		return NewVariantDictionary(x)
	case PoolByteArray:
		return NewVariantPoolByteArray(x)
	case []byte:
		return NewVariantPoolByteArray(x)
	case PoolIntArray:
		return NewVariantPoolIntArray(x)
	case []int32:
		return NewVariantPoolIntArray(x)
	case PoolRealArray:
		return NewVariantPoolRealArray(x)
	case []Real:
		return NewVariantPoolRealArray(x)
	case PoolStringArray:
		return NewVariantPoolStringArray(x)
	case []String:
		return NewVariantPoolStringArray(x)
	case []string:
		return NewVariantPoolStringArray(*(*PoolStringArray)(unsafe.Pointer(&x)))
	case PoolVector2Array:
		return NewVariantPoolVector2Array(x)
	case []Vector2:
		return NewVariantPoolVector2Array(x)
	case PoolVector3Array:
		return NewVariantPoolVector3Array(x)
	case []Vector3:
		return NewVariantPoolVector3Array(x)
	case PoolColorArray:
		return NewVariantPoolColorArray(x)
	case []Color:
		return NewVariantPoolColorArray(x)
	case EngineObjectHolder:
		// A nil pointer of a class type stands for no object, as nil does.
		if v := reflect.ValueOf(x); v.Kind() == reflect.Pointer && v.IsNil() {
			return NewVariantNil()
		}
		v := NewVariantObject(x.EngineObject())
		// x may hold the object's only reference (a value of a
		// reference-counted class of package godot), which its finalizer
		// drops: it must last until the variant holds one of its own.
		runtime.KeepAlive(x)
		return v
	}
	return variantOfKind(reflect.ValueOf(value))
}

// variantOfKind makes a variant of a value of a named type by the kind of
// its underlying type.
func variantOfKind(r reflect.Value) Variant {
	switch r.Kind() {
	case reflect.Bool:
		return NewVariantBool(Bool(r.Bool()))
	case reflect.Int, reflect.Int8, reflect.Int16, reflect.Int32, reflect.Int64:
		return NewVariantInt(r.Int())
	case reflect.Uint, reflect.Uint8, reflect.Uint16, reflect.Uint32, reflect.Uint64, reflect.Uintptr:
		return NewVariantUint(Uint64T(r.Uint()))
	case reflect.Float32, reflect.Float64:
		return NewVariantReal(r.Float())
	case reflect.String:
		return NewVariantString(String(r.String()))
	}
	return Variant{}
}

// VariantAs reads a variant as the Go type T: any type that VariantOf
// takes, converted as the engine converts when the variant holds another
// type. A T that none of them is gives T's zero value.
func VariantAs[T any](v *Variant) T {
	var t T
	switch p := any(&t).(type) {
	case *bool:
		*p = bool(v.AsBool())
	case *Bool:
		*p = v.AsBool()
	case *int:
		*p = int(v.AsInt())
	case *int64:
		*p = int64(v.AsInt())
	case *int32:
		*p = int32(v.AsInt())
	case *Int:
		*p = Int(v.AsInt())
	case *Int64T:
		*p = v.AsInt()
	case *uint64:
		*p = uint64(v.AsUint())
	case *Uint64T:
		*p = v.AsUint()
	case *float32:
		*p = float32(v.AsDouble())
	case *float64:
		*p = float64(v.AsDouble())
	case *Real:
		*p = v.AsReal()
	case *Float:
		*p = v.AsFloat()
	case *Double:
		*p = v.AsDouble()
	case *string:
		*p = string(v.AsString())
	case *String:
		*p = v.AsString()
	case *Vector2:
		*p = v.AsVector2()
	case *Vector3:
		*p = v.AsVector3()
	case *Rect2:
		*p = v.AsRect2()
	case *Transform2D:
		*p = v.AsTransform2D()
	case *Plane:
		*p = v.AsPlane()
	case *Quat:
		*p = v.AsQuat()
	case *Aabb:
		*p = v.AsAabb()
	case *Basis:
		*p = v.AsBasis()
	case *Transform:
		*p = v.AsTransform()
	case *Color:
		*p = v.AsColor()
	case *NodePath:
		*p = v.AsNodePath()
	case *Rid:
		*p = v.AsRid()
	case *Object:
		*p = v.AsObject()
	case *Variant:
		*p = v.Copy()
	case *Array:
		*p = v.AsArray()
	case *Dictionary:
		*p = v.AsDictionary()
	case *PoolByteArray:
		*p = v.AsPoolByteArray()
	case *PoolIntArray:
		*p = v.AsPoolIntArray()
	case *PoolRealArray:
		*p = v.AsPoolRealArray()
	case *PoolStringArray:
		*p = v.AsPoolStringArray()
	case *PoolVector2Array:
		*p = v.AsPoolVector2Array()
	case *PoolVector3Array:
		*p = v.AsPoolVector3Array()
	case *PoolColorArray:
		*p = v.AsPoolColorArray()
	case *any:
		*p = v.Interface()
	default:
		return variantAsKind[T](v)
	}
	return t
}

// variantAsKind reads a variant as a T of a named type by the kind of its
// underlying type. Apart from VariantAs, so that reflect, which takes the
// address of its T, does not move VariantAs's T to the heap on every call.
func variantAsKind[T any](v *Variant) T {
	var t T
	setKind(reflect.ValueOf(&t).Elem(), v)
	return t
}

// setKind stores a variant into a value of a named type by the kind of its
// underlying type.
func setKind(r reflect.Value, v *Variant) {
	switch r.Kind() {
	case reflect.Bool:
		r.SetBool(bool(v.AsBool()))
	case reflect.Int, reflect.Int8, reflect.Int16, reflect.Int32, reflect.Int64:
		r.SetInt(int64(v.AsInt()))
	case reflect.Uint, reflect.Uint8, reflect.Uint16, reflect.Uint32, reflect.Uint64, reflect.Uintptr:
		r.SetUint(uint64(v.AsUint()))
	case reflect.Float32, reflect.Float64:
		r.SetFloat(float64(v.AsDouble()))
	case reflect.String:
		r.SetString(string(v.AsString()))
	}
}

// ObjectAs reads a variant holding an engine object as the Go type T that
// stands for it: Object itself, or an engine class of package godot (a
// value or a pointer), which is attached to the object. Any other T gives
// T's zero value.
func ObjectAs[T any](v *Variant) T {
	var t T
	o := v.AsObject()
	switch p := any(&t).(type) {
	case *Object:
		*p = o
		return t
	case EngineObjectAttacher:
		p.AttachObject(o)
		return t
	}
	r := reflect.ValueOf(&t).Elem()
	if r.Kind() == reflect.Pointer && !o.IsNil() {
		n := reflect.New(r.Type().Elem())
		if a, ok := n.Interface().(EngineObjectAttacher); ok {
			a.AttachObject(o)
			r.Set(n)
		}
	}
	return t
}

// Results gathers a method's results, whatever their number.
func Results(values ...any) []any { return values }

// VariantFromResults wraps gathered results: one result as VariantOf makes
// it, several as an array of them.
func VariantFromResults(values []any) Variant {
	if len(values) == 1 {
		return VariantOf(values[0])
	}
	return NewVariantArray(values)
}

// NewVector2 builds a vector from two gathered numeric results.
func NewVector2(values []any) Vector2 {
	return Vector2{toReal(values, 0), toReal(values, 1)}
}

// NewVector3 builds a vector from three gathered numeric results.
func NewVector3(values []any) Vector3 {
	return Vector3{toReal(values, 0), toReal(values, 1), toReal(values, 2)}
}

func toReal(values []any, i int) Real {
	if i >= len(values) {
		return 0
	}
	switch v := values[i].(type) {
	case float32:
		return Real(v)
	case float64:
		return Real(v)
	case Real:
		return v
	case Double:
		return Real(v)
	}
	return 0
}
