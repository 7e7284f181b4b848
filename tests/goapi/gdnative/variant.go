package gdnative

// Variant is the engine's dynamically typed value.
type Variant struct {
	kind  VariantType
	value any
}

// Accessors that read a variant as one engine type.
func (v Variant) AsBool() Bool                         { b, _ := v.value.(Bool); return b }
func (v Variant) AsUint() Uint64T                      { u, _ := v.value.(Uint64T); return u }
func (v Variant) AsInt() Int64T                        { i, _ := v.value.(Int64T); return i }
func (v Variant) AsInt64T() Int64T                     { return v.AsInt() }
func (v Variant) AsReal() Real                         { r, _ := v.value.(Real); return r }
func (v Variant) AsDouble() Double                     { return Double(v.AsReal()) }
func (v Variant) AsString() String                     { s, _ := v.value.(String); return s }
func (v Variant) AsVector2() Vector2                   { x, _ := v.value.(Vector2); return x }
func (v Variant) AsVector3() Vector3                   { x, _ := v.value.(Vector3); return x }
func (v Variant) AsRect2() Rect2                       { x, _ := v.value.(Rect2); return x }
func (v Variant) AsTransform2D() Transform2D           { x, _ := v.value.(Transform2D); return x }
func (v Variant) AsPlane() Plane                       { x, _ := v.value.(Plane); return x }
func (v Variant) AsQuat() Quat                         { x, _ := v.value.(Quat); return x }
func (v Variant) AsAabb() Aabb                         { x, _ := v.value.(Aabb); return x }
func (v Variant) AsBasis() Basis                       { x, _ := v.value.(Basis); return x }
func (v Variant) AsTransform() Transform               { x, _ := v.value.(Transform); return x }
func (v Variant) AsColor() Color                       { x, _ := v.value.(Color); return x }
func (v Variant) AsNodePath() NodePath                 { x, _ := v.value.(NodePath); return x }
func (v Variant) AsRid() Rid                           { x, _ := v.value.(Rid); return x }
func (v Variant) AsObject() Object                     { x, _ := v.value.(Object); return x }
func (v Variant) AsDictionary() Dictionary             { x, _ := v.value.(Dictionary); return x }
func (v Variant) AsArray() Array                       { x, _ := v.value.(Array); return x }
func (v Variant) AsPoolByteArray() PoolByteArray       { x, _ := v.value.(PoolByteArray); return x }
func (v Variant) AsPoolIntArray() PoolIntArray         { x, _ := v.value.(PoolIntArray); return x }
func (v Variant) AsPoolRealArray() PoolRealArray       { x, _ := v.value.(PoolRealArray); return x }
func (v Variant) AsPoolStringArray() PoolStringArray   { x, _ := v.value.(PoolStringArray); return x }
func (v Variant) AsPoolVector2Array() PoolVector2Array { x, _ := v.value.(PoolVector2Array); return x }
func (v Variant) AsPoolVector3Array() PoolVector3Array { x, _ := v.value.(PoolVector3Array); return x }
func (v Variant) AsPoolColorArray() PoolColorArray     { x, _ := v.value.(PoolColorArray); return x }

// Property accessors for fields declared with Go's own types: the
// property setter reads the variant as "As" followed by the field's type.
func (v Variant) Asbool() bool       { return bool(v.AsBool()) }
func (v Variant) Asint() int         { return int(v.AsInt()) }
func (v Variant) Asint64() int64     { return int64(v.AsInt()) }
func (v Variant) Asfloat32() float32 { return float32(v.AsReal()) }
func (v Variant) Asfloat64() float64 { return float64(v.AsReal()) }
func (v Variant) Asstring() string   { return string(v.AsString()) }

// VariantAs reads a variant as the binding's type T.
func VariantAs[T any](v Variant) T {
	t, _ := v.value.(T)
	return t
}

// ObjectAs reads a variant holding an engine object as the Go type T that
// wraps it.
func ObjectAs[T any](v Variant) T {
	t, _ := v.value.(T)
	return t
}

// Constructors of variants.
func NewVariantNil() Variant                      { return Variant{kind: VariantTypeNil} }
func NewVariantBool(b Bool) Variant               { return Variant{VariantTypeBool, b} }
func NewVariantUint(u Uint64T) Variant            { return Variant{VariantTypeInt, u} }
func NewVariantString(s String) Variant           { return Variant{VariantTypeString, s} }
func NewVariantVector2(v Vector2) Variant         { return Variant{VariantTypeVector2, v} }
func NewVariantVector3(v Vector3) Variant         { return Variant{VariantTypeVector3, v} }
func NewVariantInt64T(i Int64T) Variant           { return Variant{VariantTypeInt, i} }
func NewVariantDouble(d Double) Variant           { return Variant{VariantTypeReal, Real(d)} }
func NewVariantRect2(r Rect2) Variant             { return Variant{VariantTypeRect2, r} }
func NewVariantColor(c Color) Variant             { return Variant{VariantTypeColor, c} }
func NewVariantNodePath(p NodePath) Variant       { return Variant{VariantTypeNodePath, p} }
func NewVariantDictionary(d Dictionary) Variant   { return Variant{VariantTypeDictionary, d} }
func NewVariantArray(a Array) Variant             { return Variant{VariantTypeArray, a} }
func NewVariantObject(o Object) Variant           { return Variant{VariantTypeObject, o} }
func NewVariantTransform2D(t Transform2D) Variant { return Variant{VariantTypeTransform2D, t} }
func NewVariantTransform(t Transform) Variant     { return Variant{VariantTypeTransform, t} }

// NewVariantInt takes the engine's integer and the binding's Int alike.
func NewVariantInt[T ~int64 | ~int](i T) Variant { return Variant{VariantTypeInt, Int64T(i)} }

// NewVariantReal takes single and double precision alike.
func NewVariantReal[T ~float32 | ~float64](r T) Variant { return Variant{VariantTypeReal, Real(r)} }

// Variants of fields declared with Go's own types.
func NewVariantbool(b bool) Variant       { return NewVariantBool(Bool(b)) }
func NewVariantint(i int) Variant         { return NewVariantInt(i) }
func NewVariantint64(i int64) Variant     { return NewVariantInt(i) }
func NewVariantfloat32(f float32) Variant { return NewVariantReal(f) }
func NewVariantfloat64(f float64) Variant { return NewVariantReal(f) }
func NewVariantstring(s string) Variant   { return NewVariantString(String(s)) }

// Results gathers a method's results, whatever their number.
func Results(values ...any) []any { return values }

// VariantFromResults wraps gathered results: one result as itself, several
// as an array.
func VariantFromResults(values []any) Variant {
	if len(values) == 1 {
		return Variant{VariantTypeObject, values[0]}
	}
	return Variant{VariantTypeArray, values}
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
