package mathdiff

import (
	"encoding/binary"
	"fmt"
	"math"
	"reflect"

	gd "quillon.local/binding/gdnative"
)

// The engine's binary form of variants (what StreamPeer.put_var and
// get_var read and write, each after a 32-bit length), for the types the
// test passes: a 32-bit type word, then the value in little-endian words.

const flag64 = 1 << 16 // the type word's flag for a 64-bit int or real

var variantTypes = map[reflect.Type]uint32{
	reflect.TypeOf(false):            1,
	reflect.TypeOf(0):                2,
	reflect.TypeOf(gd.Real(0)):       3,
	reflect.TypeOf(""):               4,
	reflect.TypeOf(gd.Vector2{}):     5,
	reflect.TypeOf(gd.Rect2{}):       6,
	reflect.TypeOf(gd.Vector3{}):     7,
	reflect.TypeOf(gd.Transform2D{}): 8,
	reflect.TypeOf(gd.Plane{}):       9,
	reflect.TypeOf(gd.Quat{}):        10,
	reflect.TypeOf(gd.Aabb{}):        11,
	reflect.TypeOf(gd.Basis{}):       12,
	reflect.TypeOf(gd.Transform{}):   13,
	reflect.TypeOf(gd.Color{}):       14,
}

// appendVar appends v with its length word.
func appendVar(buf []byte, v any) []byte {
	start := len(buf)
	buf = binary.LittleEndian.AppendUint32(buf, 0)
	switch x := v.(type) {
	case bool:
		buf = binary.LittleEndian.AppendUint32(buf, 1)
		b := uint32(0)
		if x {
			b = 1
		}
		buf = binary.LittleEndian.AppendUint32(buf, b)
	case int:
		buf = binary.LittleEndian.AppendUint32(buf, 2)
		buf = binary.LittleEndian.AppendUint32(buf, uint32(int32(x)))
	case string:
		buf = binary.LittleEndian.AppendUint32(buf, 4)
		buf = binary.LittleEndian.AppendUint32(buf, uint32(len(x)))
		buf = append(buf, x...)
		for len(buf)%4 != 0 {
			buf = append(buf, 0)
		}
	default:
		t, ok := variantTypes[reflect.TypeOf(v)]
		if !ok {
			panic(fmt.Sprintf("no variant form for %T", v))
		}
		buf = binary.LittleEndian.AppendUint32(buf, t)
		for _, f := range flatten(v) {
			buf = binary.LittleEndian.AppendUint32(buf, math.Float32bits(f))
		}
	}
	binary.LittleEndian.PutUint32(buf[start:], uint32(len(buf)-start-4))
	return buf
}

// flatten lists the float32 components of a value made of reals, in
// declaration order: the order of the engine's binary form.
func flatten(v any) []float32 {
	var out []float32
	var walk func(r reflect.Value)
	walk = func(r reflect.Value) {
		switch r.Kind() {
		case reflect.Float32:
			out = append(out, float32(r.Float()))
		case reflect.Struct:
			for i := 0; i < r.NumField(); i++ {
				walk(r.Field(i))
			}
		default:
			panic(fmt.Sprintf("not a real: %s", r.Type()))
		}
	}
	walk(reflect.ValueOf(v))
	return out
}

// value is a result, as the engine or Go gave it.
type value struct {
	kind   uint32 // variant type; 0 for nil
	floats []float32
	b      bool
	i      int64
	s      string
}

func (v value) String() string {
	switch v.kind {
	case 0:
		return "null"
	case 1:
		return fmt.Sprint(v.b)
	case 2:
		return fmt.Sprint(v.i)
	case 4:
		return fmt.Sprintf("%q", v.s)
	}
	return fmt.Sprintf("%v", floatsText(v.floats))
}

// floatsText shows reals so that they read back exactly.
func floatsText(fs []float32) string {
	s := "("
	for i, f := range fs {
		if i > 0 {
			s += ", "
		}
		s += fmt.Sprint(f)
	}
	return s + ")"
}

// goValue makes a value of a Go result.
func goValue(v any) value {
	switch x := v.(type) {
	case nil:
		return value{}
	case bool:
		return value{kind: 1, b: x}
	case int:
		return value{kind: 2, i: int64(x)}
	case uint32:
		return value{kind: 2, i: int64(x)}
	case uint64:
		return value{kind: 2, i: int64(x)}
	case string:
		return value{kind: 4, s: x}
	}
	t, ok := variantTypes[reflect.TypeOf(v)]
	if !ok {
		panic(fmt.Sprintf("no variant form for %T", v))
	}
	return value{kind: t, floats: flatten(v)}
}

// floatCounts is the number of reals of each variant type of reals.
var floatCounts = map[uint32]int{3: 1, 5: 2, 6: 4, 7: 3, 8: 6, 9: 4, 10: 4, 11: 6, 12: 9, 13: 12, 14: 4}

// readVar reads one variant with its length word from buf, returning the
// rest.
func readVar(buf []byte) (value, []byte, error) {
	if len(buf) < 8 {
		return value{}, nil, fmt.Errorf("truncated variant")
	}
	n := binary.LittleEndian.Uint32(buf)
	body, rest := buf[4:4+n], buf[4+n:]
	word := binary.LittleEndian.Uint32(body)
	kind, body := word&0xffff, body[4:]
	v := value{kind: kind}
	switch kind {
	case 0:
	case 1:
		v.b = binary.LittleEndian.Uint32(body) != 0
	case 2:
		if word&flag64 != 0 {
			v.i = int64(binary.LittleEndian.Uint64(body))
		} else {
			v.i = int64(int32(binary.LittleEndian.Uint32(body)))
		}
	case 4:
		l := binary.LittleEndian.Uint32(body)
		v.s = string(body[4 : 4+l])
	default:
		count, ok := floatCounts[kind]
		if !ok {
			return value{}, nil, fmt.Errorf("unexpected variant type %d", kind)
		}
		if kind == 3 && word&flag64 != 0 {
			v.floats = []float32{float32(math.Float64frombits(binary.LittleEndian.Uint64(body)))}
			break
		}
		for i := 0; i < count; i++ {
			v.floats = append(v.floats, math.Float32frombits(binary.LittleEndian.Uint32(body[4*i:])))
		}
	}
	return v, rest, nil
}

// unflatten returns a copy of v with its reals replaced by fs.
func unflatten(v any, fs []float32) any {
	p := reflect.New(reflect.TypeOf(v)).Elem()
	p.Set(reflect.ValueOf(v))
	var walk func(r reflect.Value)
	walk = func(r reflect.Value) {
		switch r.Kind() {
		case reflect.Float32:
			r.SetFloat(float64(fs[0]))
			fs = fs[1:]
		case reflect.Struct:
			for i := 0; i < r.NumField(); i++ {
				walk(r.Field(i))
			}
		}
	}
	walk(p)
	return p.Interface()
}
