package gdnative

import (
	"fmt"
	"reflect"
	"strings"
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
		creations.attached(o.ptr, value)
	}
}

// VariantOf makes a new variant of a Go value, owned by the caller: the
// types of Interface, the Go and engine-named scalars and texts, a Variant
// (copied), an Object or anything that holds one (EngineObjectHolder),
// slices of the pool types' elements, and types whose underlying type is one
// of Go's scalars. Anything else (a map, a struct, an error, a slice of
// another element type) is refused: VariantOf reports it as an error on the
// engine console, naming the Go type, and gives nil. NewVariantOf returns
// the refusal instead.
func VariantOf[T any](value T) Variant {
	v, ok := variantOf(value)
	if !ok {
		report(userCallerSite(), "%v", noVariantError(value))
	}
	return v
}

// NewVariantOf makes a new variant of a Go value as VariantOf does, or
// returns an error for a value that has no engine type.
func NewVariantOf(value any) (Variant, error) {
	v, ok := variantOf(value)
	if !ok {
		return v, noVariantError(value)
	}
	return v, nil
}

func noVariantError(value any) error {
	return fmt.Errorf("gdnative: a value of Go type %T has no engine type: nil instead", value)
}

// variantOf is VariantOf's work; false for a value of no engine type.
func variantOf[T any](value T) (Variant, bool) {
	switch x := any(value).(type) {
	case nil:
		return Variant{}, true
	case bool:
		return NewVariantBool(Bool(x)), true
	case Bool:
		return NewVariantBool(x), true
	case int:
		return NewVariantInt(x), true
	case int64:
		return NewVariantInt(x), true
	case int32:
		return NewVariantInt(int64(x)), true
	case Int:
		return NewVariantInt(x), true
	case Int64T:
		return NewVariantInt(x), true
	case uint64:
		return NewVariantUint(Uint64T(x)), true
	case Uint64T:
		return NewVariantUint(x), true
	case float32:
		return NewVariantReal(x), true
	case float64:
		return NewVariantReal(x), true
	case Real:
		return NewVariantReal(x), true
	case Double:
		return NewVariantReal(x), true
	case string:
		return NewVariantString(String(x)), true
	case String:
		return NewVariantString(x), true
	case Vector2:
		return NewVariantVector2(x), true
	case Vector3:
		return NewVariantVector3(x), true
	case Rect2:
		return NewVariantRect2(x), true
	case Transform2D:
		return NewVariantTransform2D(x), true
	case Plane:
		return NewVariantPlane(x), true
	case Quat:
		return NewVariantQuat(x), true
	case Aabb:
		return NewVariantAabb(x), true
	case Basis:
		return NewVariantBasis(x), true
	case Transform:
		return NewVariantTransform(x), true
	case Color:
		return NewVariantColor(x), true
	case NodePath:
		return NewVariantNodePath(x), true
	case Rid:
		return NewVariantRid(x), true
	case Object:
		return NewVariantObject(x), true
	case Variant:
		return x.Copy(), true
	case *Variant:
		if x == nil {
			return NewVariantNil(), true
		}
		return x.Copy(), true
	case Array:
		return NewVariantArray(x), true
	case []any:
		return NewVariantArray(x), true
	case Dictionary:
		return NewVariantDictionary(x), true
	case PoolByteArray:
		return NewVariantPoolByteArray(x), true
	case []byte:
		return NewVariantPoolByteArray(x), true
	case PoolIntArray:
		return NewVariantPoolIntArray(x), true
	case []int32:
		return NewVariantPoolIntArray(x), true
	case PoolRealArray:
		return NewVariantPoolRealArray(x), true
	case []Real:
		return NewVariantPoolRealArray(x), true
	case PoolStringArray:
		return NewVariantPoolStringArray(x), true
	case []String:
		return NewVariantPoolStringArray(x), true
	case []string:
		return NewVariantPoolStringArray(*(*PoolStringArray)(unsafe.Pointer(&x))), true
	case PoolVector2Array:
		return NewVariantPoolVector2Array(x), true
	case []Vector2:
		return NewVariantPoolVector2Array(x), true
	case PoolVector3Array:
		return NewVariantPoolVector3Array(x), true
	case []Vector3:
		return NewVariantPoolVector3Array(x), true
	case PoolColorArray:
		return NewVariantPoolColorArray(x), true
	case []Color:
		return NewVariantPoolColorArray(x), true
	case EngineObjectHolder:
		// A nil pointer of a class type stands for no object, as nil does.
		if v := reflect.ValueOf(x); v.Kind() == reflect.Pointer && v.IsNil() {
			return NewVariantNil(), true
		}
		return NewVariantObject(x.EngineObject()), true
	}
	return variantOfKind(reflect.ValueOf(value))
}

// variantOfKind makes a variant of a value of a named type by the kind of
// its underlying type.
func variantOfKind(r reflect.Value) (Variant, bool) {
	switch r.Kind() {
	case reflect.Bool:
		return NewVariantBool(Bool(r.Bool())), true
	case reflect.Int, reflect.Int8, reflect.Int16, reflect.Int32, reflect.Int64:
		return NewVariantInt(r.Int()), true
	case reflect.Uint, reflect.Uint8, reflect.Uint16, reflect.Uint32, reflect.Uint64, reflect.Uintptr:
		return NewVariantUint(Uint64T(r.Uint())), true
	case reflect.Float32, reflect.Float64:
		return NewVariantReal(r.Float()), true
	case reflect.String:
		return NewVariantString(String(r.String())), true
	}
	return Variant{}, false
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
// T's zero value. An object that is not of T's engine class (a Reference
// handed to a Node parameter) is refused: ObjectAs panics with an error
// that the method callbacks report, naming the method, the argument and
// both classes, and the method does not run.
func ObjectAs[T any](v *Variant) T {
	var t T
	o := v.AsObject()
	switch p := any(&t).(type) {
	case *Object:
		*p = o
		return t
	case EngineObjectAttacher:
		checkClass(v, o, p)
		p.AttachObject(o)
		return t
	}
	r := reflect.ValueOf(&t).Elem()
	if r.Kind() == reflect.Pointer && !o.IsNil() {
		n := reflect.New(r.Type().Elem())
		if a, ok := n.Interface().(EngineObjectAttacher); ok {
			checkClass(v, o, a)
			a.AttachObject(o)
			r.Set(n)
		}
	}
	return t
}

// classOf gives the engine class that a Go value stands for (package godot
// sets it); "" when it stands for none.
var classOf func(value any) string

// SetClassOf names the function that gives the engine class of a Go value
// of an engine class type: package godot calls it, so that object
// arguments are checked against their parameter's class.
func SetClassOf(f func(value any) string) { classOf = f }

// argumentError is the panic of an object argument that is not of its
// parameter's class.
type argumentError struct {
	v         *Variant
	got, want string
}

func (a *argumentError) Error() string {
	return fmt.Sprintf("gdnative: an object argument is %s, expected %s", a.got, a.want)
}

// position is the argument's place in args, counted from 1; 0 when it is
// not one of them.
func (a *argumentError) position(args []*Variant) int {
	for i, v := range args {
		if v == a.v {
			return i + 1
		}
	}
	return 0
}

// checkClass panics with an argumentError when o is not of the engine class
// that value stands for.
func checkClass(v *Variant, o Object, value any) {
	if o.IsNil() || classOf == nil {
		return
	}
	want := classOf(value)
	if want == "" || o.IsClass(want) {
		return
	}
	got, _ := o.Call("get_class")
	name, _ := got.(string)
	panic(&argumentError{v: v, got: withArticle(name), want: withArticle(want)})
}

func withArticle(class string) string {
	if class == "" {
		return "an object of no class"
	}
	if strings.ContainsRune("AEIOU", rune(class[0])) {
		return "an " + class
	}
	return "a " + class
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
