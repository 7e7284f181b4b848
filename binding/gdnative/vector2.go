package gdnative

import "math"

// The 2D vector's operations, as the engine computes them in 32-bit reals.
//
// Naming: an operation named as GDScript names it takes a value of the same
// type (Mul and Div work component by component); the Scalar forms take a
// Real for every component.

// Common 2D vectors. The engine's y axis points down.
var (
	// Vector2Zero is the zero vector.
	Vector2Zero = Vector2{0, 0}
	// Vector2One has both components 1.
	Vector2One = Vector2{1, 1}
	// Vector2Up points up the screen: (0, -1).
	Vector2Up = Vector2{0, -1}
	// Vector2Down points down the screen: (0, 1).
	Vector2Down = Vector2{0, 1}
	// Vector2Left points left: (-1, 0).
	Vector2Left = Vector2{-1, 0}
	// Vector2Right points right: (1, 0).
	Vector2Right = Vector2{1, 0}
	// Vector2Inf has both components infinite.
	Vector2Inf = Vector2{Real(math.Inf(1)), Real(math.Inf(1))}
)

// The axes of a 2D vector, as the engine numbers them.
const (
	// Vector2AxisX is the x axis.
	Vector2AxisX = 0
	// Vector2AxisY is the y axis.
	Vector2AxisY = 1
)

// Add returns v + b.
func (v Vector2) Add(b Vector2) Vector2 { return Vector2{v.X + b.X, v.Y + b.Y} }

// Sub returns v - b.
func (v Vector2) Sub(b Vector2) Vector2 { return Vector2{v.X - b.X, v.Y - b.Y} }

// Mul returns v and b multiplied component by component.
func (v Vector2) Mul(b Vector2) Vector2 { return Vector2{v.X * b.X, v.Y * b.Y} }

// MulScalar returns v with both components multiplied by s.
func (v Vector2) MulScalar(s Real) Vector2 { return Vector2{v.X * s, v.Y * s} }

// Div returns v divided by b component by component.
func (v Vector2) Div(b Vector2) Vector2 { return Vector2{v.X / b.X, v.Y / b.Y} }

// DivScalar returns v with both components divided by s.
func (v Vector2) DivScalar(s Real) Vector2 { return Vector2{v.X / s, v.Y / s} }

// Neg returns -v.
func (v Vector2) Neg() Vector2 { return Vector2{-v.X, -v.Y} }

// Dot returns the dot product of v and b.
func (v Vector2) Dot(b Vector2) Real { return v.X*b.X + v.Y*b.Y }

// Cross returns the z component of the 3D cross product of v and b.
func (v Vector2) Cross(b Vector2) Real { return v.X*b.Y - v.Y*b.X }

// Length returns the length of v.
func (v Vector2) Length() Real { return sqrtf(v.X*v.X + v.Y*v.Y) }

// LengthSquared returns the squared length of v, cheaper than Length.
func (v Vector2) LengthSquared() Real { return v.X*v.X + v.Y*v.Y }

// Normalized returns v scaled to unit length; the zero vector stays zero.
func (v Vector2) Normalized() Vector2 {
	l := v.X*v.X + v.Y*v.Y
	if l != 0 {
		l = sqrtf(l)
		v.X /= l
		v.Y /= l
	}
	return v
}

// IsNormalized tells whether v has unit length, within 0.001 of its square.
func (v Vector2) IsNormalized() bool { return isEqualApproxTol(v.LengthSquared(), 1, unitEpsilon) }

// DistanceTo returns the distance between v and b.
func (v Vector2) DistanceTo(b Vector2) Real {
	return sqrtf((v.X-b.X)*(v.X-b.X) + (v.Y-b.Y)*(v.Y-b.Y))
}

// DistanceSquaredTo returns the squared distance between v and b.
func (v Vector2) DistanceSquaredTo(b Vector2) Real {
	return (v.X-b.X)*(v.X-b.X) + (v.Y-b.Y)*(v.Y-b.Y)
}

// DirectionTo returns the unit vector from v towards b.
func (v Vector2) DirectionTo(b Vector2) Vector2 { return Vector2{b.X - v.X, b.Y - v.Y}.Normalized() }

// Angle returns the angle of v to the positive x axis, in radians from -π
// to π.
func (v Vector2) Angle() Real { return atan2f(v.Y, v.X) }

// AngleTo returns the signed angle from v to b, in radians.
func (v Vector2) AngleTo(b Vector2) Real { return atan2f(v.Cross(b), v.Dot(b)) }

// AngleToPoint returns the angle of the line from b to v, in radians.
func (v Vector2) AngleToPoint(b Vector2) Real { return atan2f(v.Y-b.Y, v.X-b.X) }

// Aspect returns the ratio X / Y.
func (v Vector2) Aspect() Real { return v.X / v.Y }

// Rotated returns v rotated by phi radians. It turns v by the sine and
// cosine of phi in double and rounds once, where the engine rebuilds the
// vector from its angle and length in 32-bit reals: several times cheaper,
// and within a few ulps of the vector's length of the engine's result for
// |phi| up to 2π (the engine rounds its angle plus phi to a 32-bit real,
// an error that grows with phi: some 50 ulps at 100 radians). A vector
// whose squared length is zero in 32-bit reals gives zero, as there.
func (v Vector2) Rotated(phi Real) Vector2 {
	if v.X*v.X+v.Y*v.Y == 0 {
		return Vector2{}
	}
	s, c := sincos(float64(phi))
	x, y := float64(v.X), float64(v.Y)
	return Vector2{Real(x*c - y*s), Real(x*s + y*c)}
}

// LinearInterpolate returns the point at weight t from v (0) to b (1).
func (v Vector2) LinearInterpolate(b Vector2, t Real) Vector2 {
	return Vector2{v.X + t*(b.X-v.X), v.Y + t*(b.Y-v.Y)}
}

// Lerp is LinearInterpolate, as GDScript's lerp does it for vectors.
func (v Vector2) Lerp(b Vector2, t Real) Vector2 { return v.LinearInterpolate(b, t) }

// Slerp rotates v towards b by the weight t of the angle between them. Both
// must be normalized; otherwise the result is the zero vector, as the
// engine's is.
func (v Vector2) Slerp(b Vector2, t Real) Vector2 {
	if !v.IsNormalized() {
		return Vector2{}
	}
	return v.Rotated(v.AngleTo(b) * t)
}

// CubicInterpolate interpolates between v and b at weight t, with pre before
// v and post after b (Catmull-Rom).
func (v Vector2) CubicInterpolate(b, pre, post Vector2, t Real) Vector2 {
	t2 := t * t
	t3 := t2 * t
	return Vector2{
		cubic(pre.X, v.X, b.X, post.X, t, t2, t3),
		cubic(pre.Y, v.Y, b.Y, post.Y, t, t2, t3),
	}
}

// cubic is one component of a Catmull-Rom interpolation, in the engine's
// order of operations.
func cubic(p0, p1, p2, p3, t, t2, t3 Real) Real {
	return 0.5 * ((p1 * 2) + (-p0+p2)*t + (2*p0-5*p1+4*p2-p3)*t2 + (-p0+3*p1-3*p2+p3)*t3)
}

// MoveToward returns v moved towards to by delta, without passing it.
func (v Vector2) MoveToward(to Vector2, delta Real) Vector2 {
	vd := to.Sub(v)
	l := vd.Length()
	if l <= delta || float64(l) < cmpEpsilon {
		return to
	}
	return v.Add(vd.DivScalar(l).MulScalar(delta))
}

// Clamped returns v shortened to at most length.
func (v Vector2) Clamped(length Real) Vector2 {
	l := v.Length()
	if l > 0 && length < l {
		return v.DivScalar(l).MulScalar(length)
	}
	return v
}

// Slide returns v less its component along the normal n, which must be
// normalized; otherwise the result is the zero vector, as the engine's is.
func (v Vector2) Slide(n Vector2) Vector2 {
	if !n.IsNormalized() {
		return Vector2{}
	}
	return v.Sub(n.MulScalar(v.Dot(n)))
}

// Reflect returns v reflected through the line of the normal n, which must
// be normalized; otherwise the result is the zero vector, as the engine's
// is.
func (v Vector2) Reflect(n Vector2) Vector2 {
	if !n.IsNormalized() {
		return Vector2{}
	}
	return n.MulScalar(2).MulScalar(v.Dot(n)).Sub(v)
}

// Bounce returns v bounced off the surface of the normal n: the opposite of
// Reflect.
func (v Vector2) Bounce(n Vector2) Vector2 { return v.Reflect(n).Neg() }

// Project returns v projected onto b.
func (v Vector2) Project(b Vector2) Vector2 { return b.MulScalar(v.Dot(b) / b.LengthSquared()) }

// Snapped returns v with each component rounded to the nearest multiple of
// the step's; a zero step leaves its component as it is.
func (v Vector2) Snapped(step Vector2) Vector2 {
	return Vector2{stepify(v.X, step.X), stepify(v.Y, step.Y)}
}

// Floor returns v with each component rounded down.
func (v Vector2) Floor() Vector2 { return Vector2{floorf(v.X), floorf(v.Y)} }

// Ceil returns v with each component rounded up.
func (v Vector2) Ceil() Vector2 { return Vector2{ceilf(v.X), ceilf(v.Y)} }

// Round returns v with each component rounded to the nearest integer,
// halves away from zero.
func (v Vector2) Round() Vector2 { return Vector2{roundf(v.X), roundf(v.Y)} }

// Abs returns v with each component's absolute value.
func (v Vector2) Abs() Vector2 { return Vector2{absf(v.X), absf(v.Y)} }

// Sign returns the sign of each component: -1 for negative, 1 otherwise
// (zero included, as in the engine).
func (v Vector2) Sign() Vector2 { return Vector2{sgn(v.X), sgn(v.Y)} }

// Tangent returns v rotated a quarter turn: (Y, -X).
func (v Vector2) Tangent() Vector2 { return Vector2{v.Y, -v.X} }

// Posmod returns each component modulo m, with the sign of m.
func (v Vector2) Posmod(m Real) Vector2 { return Vector2{fposmod(v.X, m), fposmod(v.Y, m)} }

// Posmodv returns each component modulo the component of m, with its sign.
func (v Vector2) Posmodv(m Vector2) Vector2 { return Vector2{fposmod(v.X, m.X), fposmod(v.Y, m.Y)} }

// IsEqualApprox tells whether each component of v is within the engine's
// tolerance of b's: a hundred-thousandth of v's component, and at least
// 1e-5.
func (v Vector2) IsEqualApprox(b Vector2) bool {
	return isEqualApprox(v.X, b.X) && isEqualApprox(v.Y, b.Y)
}
