package gdnative

import "math"

// The engine computes with 32-bit reals: every arithmetic step of its math
// types rounds to float32, which Go's float32 arithmetic does too (Go never
// fuses a multiply and an add of float32 values into one rounding unless the
// expression asks for it). Where the engine's code mixes in a double
// constant, the step is done in double and rounded once at the end; the
// methods that do so say where.

// The engine's tolerances.
const (
	cmpEpsilon  = 0.00001 // a double in the engine
	unitEpsilon = 0.001
)

// Transcendental functions of float32 values, computed in float64 and
// rounded once: within an ulp of the C library's float functions that the
// engine calls.
func sqrtf(x Real) Real     { return Real(math.Sqrt(float64(x))) }
func sinf(x Real) Real      { return Real(math.Sin(float64(x))) }
func cosf(x Real) Real      { return Real(math.Cos(float64(x))) }
func acosf(x Real) Real     { return Real(math.Acos(float64(x))) }
func asinf(x Real) Real     { return Real(math.Asin(float64(x))) }
func atan2f(y, x Real) Real { return Real(math.Atan2(float64(y), float64(x))) }
func floorf(x Real) Real    { return Real(math.Floor(float64(x))) }
func ceilf(x Real) Real     { return Real(math.Ceil(float64(x))) }
func roundf(x Real) Real    { return Real(math.Round(float64(x))) }
func fmodf(x, y Real) Real  { return Real(math.Mod(float64(x), float64(y))) }

func absf(x Real) Real {
	return Real(math.Float32frombits(math.Float32bits(float32(x)) &^ (1 << 31)))
}

// sgn is the engine's sign: -1 for negative values, 1 for everything else,
// zero and NaN included.
func sgn(x Real) Real {
	if x < 0 {
		return -1
	}
	return 1
}

func minf(a, b Real) Real {
	if a < b {
		return a
	}
	return b
}

func maxf(a, b Real) Real {
	if a > b {
		return a
	}
	return b
}

// isEqualApprox is the engine's comparison of two reals: equal, or closer
// than a hundred-thousandth of a (at least 1e-5).
func isEqualApprox(a, b Real) bool {
	if a == b {
		return true
	}
	tolerance := Real(cmpEpsilon * float64(absf(a)))
	if float64(tolerance) < cmpEpsilon {
		tolerance = Real(cmpEpsilon)
	}
	return absf(a-b) < tolerance
}

// isEqualApproxTol compares within an absolute tolerance.
func isEqualApproxTol(a, b, tolerance Real) bool {
	if a == b {
		return true
	}
	return absf(a-b) < tolerance
}

// isZeroApprox tells whether x is closer to zero than 1e-5.
func isZeroApprox(x Real) bool { return float64(absf(x)) < cmpEpsilon }

// stepify rounds value to a multiple of step, in double as the engine does;
// a zero step leaves value as it is.
func stepify(value, step Real) Real {
	if step == 0 {
		return value
	}
	return Real(math.Floor(float64(value)/float64(step)+0.5) * float64(step))
}

// fposmod is x modulo y with the sign of y.
func fposmod(x, y Real) Real {
	v := fmodf(x, y)
	if (v < 0 && y > 0) || (v > 0 && y < 0) {
		v += y
	}
	return v + 0
}

// sincos returns the sine and cosine of x, within about 2e-9 for
// |x| < 1e4 (reduced by quarter turns, then Taylor series to degree 9 and
// 10 on [-π/4, π/4]: a small fraction of an ulp of a result rounded to 32
// bits), by math.Sincos beyond. It is several times cheaper than math.Sin
// and math.Cos, for the operations that game code calls every frame.
func sincos(x float64) (sin, cos float64) {
	if !(x > -1e4 && x < 1e4) {
		return math.Sincos(x)
	}
	const pio2hi, pio2lo = 1.5707963267948966, 6.123233995736766e-17
	// The nearest quarter turn: adding and taking away 1.5·2⁵² rounds to
	// an integer.
	const round = 0x1.8p52
	k := (x*(2/math.Pi) + round) - round
	r := (x - k*pio2hi) - k*pio2lo
	r2 := r * r
	s := r * (1 + r2*(-1.0/6+r2*(1.0/120+r2*(-1.0/5040+r2*(1.0/362880)))))
	c := 1 + r2*(-1.0/2+r2*(1.0/24+r2*(-1.0/720+r2*(1.0/40320+r2*(-1.0/3628800)))))
	switch int64(k) & 3 {
	case 0:
		return s, c
	case 1:
		return c, -s
	case 2:
		return -s, -c
	}
	return -c, s
}
