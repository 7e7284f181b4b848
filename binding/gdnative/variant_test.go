package gdnative

import (
	"math"
	"testing"
)

// Values the engine keeps in a variant's own bytes are made and read here
// without the engine; these cases pin their layout.
func TestInlineVariantsRoundTrip(t *testing.T) {
	cases := []struct {
		name  string
		v     Variant
		typ   VariantType
		words [3]uint64
		back  func(*Variant) any
		want  any
	}{
		{"nil", NewVariantNil(), VariantTypeNil, [3]uint64{}, func(v *Variant) any { return v.Interface() }, nil},
		{"true", NewVariantBool(true), VariantTypeBool, [3]uint64{1, 1, 0}, func(v *Variant) any { return v.AsBool() }, Bool(true)},
		{"int", NewVariantInt(int64(math.MinInt64)), VariantTypeInt, [3]uint64{2, 1 << 63, 0}, func(v *Variant) any { return v.AsInt() }, Int64T(math.MinInt64)},
		{"real", NewVariantReal(0.1), VariantTypeReal, [3]uint64{3, math.Float64bits(0.1), 0}, func(v *Variant) any { return v.AsDouble() }, Double(0.1)},
		{"vector2", NewVariantVector2(Vector2{1, -2}), VariantTypeVector2,
			[3]uint64{5, uint64(math.Float32bits(-2))<<32 | uint64(math.Float32bits(1)), 0},
			func(v *Variant) any { return v.AsVector2() }, Vector2{1, -2}},
		{"vector3", NewVariantVector3(Vector3{1, 2, 3}), VariantTypeVector3,
			[3]uint64{7, uint64(math.Float32bits(2))<<32 | uint64(math.Float32bits(1)), uint64(math.Float32bits(3))},
			func(v *Variant) any { return v.AsVector3() }, Vector3{1, 2, 3}},
		{"color", NewVariantColor(Color{0.25, 0.5, 0.75, 1}), VariantTypeColor,
			[3]uint64{14, uint64(math.Float32bits(0.5))<<32 | uint64(math.Float32bits(0.25)), uint64(math.Float32bits(1))<<32 | uint64(math.Float32bits(0.75))},
			func(v *Variant) any { return v.AsColor() }, Color{0.25, 0.5, 0.75, 1}},
	}
	for _, c := range cases {
		t.Run(c.name, func(t *testing.T) {
			if c.v.Type() != c.typ {
				t.Errorf("type %d, want %d", c.v.Type(), c.typ)
			}
			if c.v.raw != c.words {
				t.Errorf("bytes %x, want %x", c.v.raw, c.words)
			}
			if got := c.back(&c.v); got != c.want {
				t.Errorf("read back %v, want %v", got, c.want)
			}
		})
	}
}

type score int

func TestVariantOfAndVariantAsAgreeOnGoTypes(t *testing.T) {
	cases := []struct {
		name string
		v    Variant
		want any
	}{
		{"int", VariantOf(7), 7},
		{"named int", VariantOf(score(9)), score(9)},
		{"float32", VariantOf(float32(0.5)), float32(0.5)},
		{"gdnative.Real", VariantOf(Real(1.5)), Real(1.5)},
		{"bool", VariantOf(true), true},
		{"vector2", VariantOf(Vector2{3, 4}), Vector2{3, 4}},
	}
	for _, c := range cases {
		t.Run(c.name, func(t *testing.T) {
			var got any
			switch c.want.(type) {
			case int:
				got = VariantAs[int](&c.v)
			case score:
				got = VariantAs[score](&c.v)
			case float32:
				got = VariantAs[float32](&c.v)
			case Real:
				got = VariantAs[Real](&c.v)
			case bool:
				got = VariantAs[bool](&c.v)
			case Vector2:
				got = VariantAs[Vector2](&c.v)
			}
			if got != c.want {
				t.Errorf("got %v (%T), want %v", got, got, c.want)
			}
		})
	}
}
