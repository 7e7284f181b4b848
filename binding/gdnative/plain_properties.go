package gdnative

// Accessors and constructors that generated property code names for fields
// declared with Go's own types: "As" or "NewVariant" followed by the type's
// name as written.

// Asbool reads the variant as a bool property.
func (v *Variant) Asbool() bool { return bool(v.AsBool()) }

// Asint reads the variant as an int property.
func (v *Variant) Asint() int { return int(v.AsInt()) }

// Asint64 reads the variant as an int64 property.
func (v *Variant) Asint64() int64 { return int64(v.AsInt()) }

// Asfloat32 reads the variant as a float32 property.
func (v *Variant) Asfloat32() float32 { return float32(v.AsDouble()) }

// Asfloat64 reads the variant as a float64 property.
func (v *Variant) Asfloat64() float64 { return float64(v.AsDouble()) }

// Asstring reads the variant as a string property.
func (v *Variant) Asstring() string { return string(v.AsString()) }

// NewVariantbool makes the variant of a bool property.
func NewVariantbool(b bool) Variant { return NewVariantBool(Bool(b)) }

// NewVariantint makes the variant of an int property.
func NewVariantint(i int) Variant { return NewVariantInt(i) }

// NewVariantint64 makes the variant of an int64 property.
func NewVariantint64(i int64) Variant { return NewVariantInt(i) }

// NewVariantfloat32 makes the variant of a float32 property.
func NewVariantfloat32(f float32) Variant { return NewVariantReal(f) }

// NewVariantfloat64 makes the variant of a float64 property.
func NewVariantfloat64(f float64) Variant { return NewVariantReal(f) }

// NewVariantstring makes the variant of a string property.
func NewVariantstring(s string) Variant { return NewVariantString(String(s)) }
