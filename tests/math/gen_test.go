package mathdiff

import (
	"math"
	"math/rand"

	gd "quillon.local/binding/gdnative"
)

// Random inputs: mostly ordinary values, mixed with the edges where the
// engine's rounding shows (zeros of both signs, integers and halves, tiny,
// huge and denormal values, infinities and NaN).

type gen func(r *rand.Rand) any

type Real = gd.Real

func pick(r *rand.Rand, xs ...Real) Real { return xs[r.Intn(len(xs))] }

// anyReal is any float32, edges included.
func anyReal(r *rand.Rand) Real {
	switch r.Intn(20) {
	case 0:
		return pick(r, 0, Real(math.Copysign(0, -1)), 1, -1, 0.5, -0.5, 2)
	case 1:
		return Real(r.Intn(41)-20) / 2 // integers and halves
	case 2:
		return Real((r.Float64()*2 - 1) * 1e-3)
	case 3:
		return Real(math.Copysign(math.Pow(10, 20+r.Float64()*18), r.Float64()-0.5)) // huge
	case 4:
		return Real(math.Float32frombits(uint32(r.Intn(1<<23)) | uint32(r.Intn(2))<<31)) // denormal
	case 5:
		if r.Intn(4) == 0 {
			return pick(r, Real(math.NaN()), Real(math.Inf(1)), Real(math.Inf(-1)))
		}
		return Real(math.Float32frombits(r.Uint32())) // any bits
	}
	return Real((r.Float64()*2 - 1) * 100)
}

// finite is a float32 that is neither NaN nor infinite, nor huge.
func finite(r *rand.Rand) Real {
	for {
		x := anyReal(r)
		if !math.IsNaN(float64(x)) && math.Abs(float64(x)) < 1e6 {
			return x
		}
	}
}

// moderate is mostly an ordinary value between -10 and 10, now and then
// any float32.
func moderate(r *rand.Rand) Real {
	if r.Intn(50) == 0 {
		return anyReal(r)
	}
	if r.Intn(10) == 0 {
		return pick(r, 0, 1, -1, 0.5, 2)
	}
	return Real((r.Float64()*2 - 1) * 10)
}

func angle(r *rand.Rand) Real {
	if r.Intn(10) == 0 {
		return pick(r, 0, math.Pi, -math.Pi, math.Pi/2, -math.Pi/2, math.Pi/4, 100)
	}
	return Real((r.Float64()*2 - 1) * 7)
}

func weight(r *rand.Rand) Real {
	if r.Intn(10) == 0 {
		return pick(r, 0, 1, 0.5, -0.25, 1.5)
	}
	return Real(r.Float64())
}

func unitInterval(r *rand.Rand) Real {
	if r.Intn(8) == 0 {
		return pick(r, 0, 1, -0.1, 1.2, 0.5)
	}
	return Real(r.Float64())
}

func v2(c func(*rand.Rand) Real) gen {
	return func(r *rand.Rand) any { return gd.Vector2{X: c(r), Y: c(r)} }
}

func v3(c func(*rand.Rand) Real) gen {
	return func(r *rand.Rand) any { return gd.Vector3{X: c(r), Y: c(r), Z: c(r)} }
}

var (
	R gen = func(r *rand.Rand) any { return anyReal(r) }
	F gen = func(r *rand.Rand) any { return finite(r) }
	M gen = func(r *rand.Rand) any { return moderate(r) }
	A gen = func(r *rand.Rand) any { return angle(r) }
	// A2pi is an angle within a turn either way.
	A2pi gen = func(r *rand.Rand) any { return Real((r.Float64()*2 - 1) * 2 * math.Pi) }
	W    gen = func(r *rand.Rand) any { return weight(r) }
	V2       = v2(anyReal)
	V2f      = v2(finite)
	V2m      = v2(moderate)
	V3       = v3(anyReal)
	V3f      = v3(finite)
	V3m      = v3(moderate)
	E3       = v3(angle) // Euler angles
	// NZ is a real other than zero.
	NZ gen = func(r *rand.Rand) any {
		for {
			if x := anyReal(r); x != 0 {
				return x
			}
		}
	}
	Bool gen = func(r *rand.Rand) any { return r.Intn(2) == 0 }
	I8   gen = func(r *rand.Rand) any { return r.Intn(10) - 1 }
	I3   gen = func(r *rand.Rand) any { return r.Intn(3) }
	I256 gen = func(r *rand.Rand) any { return r.Intn(300) - 20 }
	I32  gen = func(r *rand.Rand) any { return int(int32(r.Uint32())) }
	I5   gen = func(r *rand.Rand) any { return r.Intn(6) - 1 }
)

// U2 and U3 are unit vectors (now and then one that is not).
var (
	U2 gen = func(r *rand.Rand) any {
		v := gd.Vector2{X: moderate(r), Y: moderate(r)}.Normalized()
		if v == (gd.Vector2{}) || r.Intn(20) == 0 {
			return gd.Vector2{X: moderate(r), Y: moderate(r)}
		}
		return v
	}
	U3n gen = func(r *rand.Rand) any {
		for {
			if v := (gd.Vector3{X: moderate(r), Y: moderate(r), Z: moderate(r)}).Normalized(); v.IsNormalized() {
				return v
			}
		}
	}
	U3 gen = func(r *rand.Rand) any {
		v := gd.Vector3{X: moderate(r), Y: moderate(r), Z: moderate(r)}.Normalized()
		if v == (gd.Vector3{}) || r.Intn(20) == 0 {
			return gd.Vector3{X: moderate(r), Y: moderate(r), Z: moderate(r)}
		}
		return v
	}
)

var (
	Q gen = func(r *rand.Rand) any {
		return gd.Quat{X: moderate(r), Y: moderate(r), Z: moderate(r), W: moderate(r)}
	}
	// QU is a unit quaternion (now and then one that is not).
	QU gen = func(r *rand.Rand) any {
		q := Q(r).(gd.Quat)
		if r.Intn(20) == 0 || q.Length() == 0 {
			return q
		}
		return q.Normalized()
	}
	Rect gen = func(r *rand.Rand) any {
		return gd.Rect2{Position: gd.Vector2{X: grid(r), Y: grid(r)}, Size: gd.Vector2{X: size(r), Y: size(r)}}
	}
	Box gen = func(r *rand.Rand) any {
		return gd.Aabb{Position: gd.Vector3{X: grid(r), Y: grid(r), Z: grid(r)},
			Size: gd.Vector3{X: size(r), Y: size(r), Z: size(r)}}
	}
	P2 gen = func(r *rand.Rand) any { return gd.Vector2{X: grid(r), Y: grid(r)} }
	P3 gen = func(r *rand.Rand) any { return gd.Vector3{X: grid(r), Y: grid(r), Z: grid(r)} }
	T2 gen = func(r *rand.Rand) any {
		if r.Intn(4) == 0 { // a rotation, scale and move
			t := gd.NewTransform2D(angle(r), gd.Vector2{X: moderate(r), Y: moderate(r)})
			return t.Scaled(gd.Vector2{X: moderate(r), Y: moderate(r)})
		}
		return gd.Transform2D{X: V2m(r).(gd.Vector2), Y: V2m(r).(gd.Vector2), Origin: V2m(r).(gd.Vector2)}
	}
	B gen = func(r *rand.Rand) any {
		return gd.Basis{X: V3m(r).(gd.Vector3), Y: V3m(r).(gd.Vector3), Z: V3m(r).(gd.Vector3)}
	}
	// BR is a rotation (now and then a basis that is not).
	BR gen = func(r *rand.Rand) any {
		if r.Intn(20) == 0 {
			return B(r)
		}
		return gd.BasisFromEuler(E3(r).(gd.Vector3))
	}
	// BQ is a rotation by quarter turns, nudged, or a mirror, or any basis.
	BQ gen = func(r *rand.Rand) any {
		e := func() Real { return Real(r.Intn(4)) * math.Pi / 2 }
		b := gd.BasisFromEuler(gd.Vector3{X: e(), Y: e(), Z: e()})
		switch r.Intn(6) {
		case 0:
			return b.Scaled(gd.Vector3{X: -1, Y: 1, Z: 1})
		case 1:
			return B(r)
		case 2:
			return nudge(r, b)
		}
		return b
	}
	// BS is a rotation scaled, sometimes mirrored.
	BS gen = func(r *rand.Rand) any {
		b := gd.BasisFromEuler(E3(r).(gd.Vector3))
		return b.Scaled(gd.Vector3{X: moderate(r), Y: moderate(r), Z: moderate(r)})
	}
	Tr gen = func(r *rand.Rand) any {
		var b gd.Basis
		switch r.Intn(3) {
		case 0:
			b = B(r).(gd.Basis)
		case 1:
			b = BR(r).(gd.Basis)
		default:
			b = BS(r).(gd.Basis)
		}
		return gd.Transform{Basis: b, Origin: V3m(r).(gd.Vector3)}
	}
	Pl gen = func(r *rand.Rand) any {
		n := U3(r).(gd.Vector3)
		if r.Intn(10) == 0 {
			n = V3m(r).(gd.Vector3)
		}
		return gd.Plane{Normal: n, D: moderate(r)}
	}
	C gen = func(r *rand.Rand) any {
		c := func() Real {
			if r.Intn(30) == 0 {
				return anyReal(r)
			}
			return unitInterval(r)
		}
		return gd.Color{R: c(), G: c(), B: c(), A: c()}
	}
	CU gen = func(r *rand.Rand) any { return Real(unitInterval(r)) }
)

// grid is a coordinate, often on a coarse grid so that edges meet.
func grid(r *rand.Rand) Real {
	if r.Intn(2) == 0 {
		return Real(r.Intn(21) - 10)
	}
	return moderate(r)
}

// size is mostly positive, sometimes zero or negative.
func size(r *rand.Rand) Real {
	switch r.Intn(10) {
	case 0:
		return 0
	case 1:
		return -Real(r.Intn(5))
	case 2, 3, 4:
		return Real(r.Intn(10))
	}
	return Real(r.Float64() * 10)
}

// near makes pairs that are equal, close, or apart, for IsEqualApprox.
func near(g gen) []gen {
	var first any
	return []gen{
		func(r *rand.Rand) any { first = g(r); return first },
		func(r *rand.Rand) any { return nudge(r, first) },
	}
}

// nudge moves some of v's reals by a few millionths of their size (or
// by 1e-6 near zero).
func nudge(r *rand.Rand, v any) any {
	fs := flatten(v)
	for i, f := range fs {
		switch r.Intn(3) {
		case 0:
			fs[i] = f * float32(1+(r.Float64()*2-1)*2e-5)
		case 1:
			fs[i] = f + float32((r.Float64()*2-1)*2e-5)
		}
	}
	return unflatten(v, fs)
}
