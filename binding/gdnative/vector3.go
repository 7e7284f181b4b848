package gdnative

import "math"

// The 3D vector's operations, as the engine computes them in 32-bit reals,
// named as Vector2's are.

// Common 3D vectors. Forward is -Z, as in the engine.
var (
	// Vector3Zero is the zero vector.
	Vector3Zero = Vector3{0, 0, 0}
	// Vector3One has all components 1.
	Vector3One = Vector3{1, 1, 1}
	// Vector3Up points up: (0, 1, 0).
	Vector3Up = Vector3{0, 1, 0}
	// Vector3Down points down: (0, -1, 0).
	Vector3Down = Vector3{0, -1, 0}
	// Vector3Left points left: (-1, 0, 0).
	Vector3Left = Vector3{-1, 0, 0}
	// Vector3Right points right: (1, 0, 0).
	Vector3Right = Vector3{1, 0, 0}
	// Vector3Forward points forward, the way a camera looks: (0, 0, -1).
	Vector3Forward = Vector3{0, 0, -1}
	// Vector3Back points back: (0, 0, 1).
	Vector3Back = Vector3{0, 0, 1}
	// Vector3Inf has all components infinite.
	Vector3Inf = Vector3{Real(math.Inf(1)), Real(math.Inf(1)), Real(math.Inf(1))}
)

// The axes that MaxAxis and MinAxis return.
const (
	// Vector3AxisX is the x axis.
	Vector3AxisX = 0
	// Vector3AxisY is the y axis.
	Vector3AxisY = 1
	// Vector3AxisZ is the z axis.
	Vector3AxisZ = 2
)

// Add returns v + b.
func (v Vector3) Add(b Vector3) Vector3 { return Vector3{v.X + b.X, v.Y + b.Y, v.Z + b.Z} }

// Sub returns v - b.
func (v Vector3) Sub(b Vector3) Vector3 { return Vector3{v.X - b.X, v.Y - b.Y, v.Z - b.Z} }

// Mul returns v and b multiplied component by component.
func (v Vector3) Mul(b Vector3) Vector3 { return Vector3{v.X * b.X, v.Y * b.Y, v.Z * b.Z} }

// MulScalar returns v with every component multiplied by s.
func (v Vector3) MulScalar(s Real) Vector3 { return Vector3{v.X * s, v.Y * s, v.Z * s} }

// Div returns v divided by b component by component.
func (v Vector3) Div(b Vector3) Vector3 { return Vector3{v.X / b.X, v.Y / b.Y, v.Z / b.Z} }

// DivScalar returns v with every component divided by s.
func (v Vector3) DivScalar(s Real) Vector3 { return Vector3{v.X / s, v.Y / s, v.Z / s} }

// Neg returns -v.
func (v Vector3) Neg() Vector3 { return Vector3{-v.X, -v.Y, -v.Z} }

// Dot returns the dot product of v and b.
func (v Vector3) Dot(b Vector3) Real { return v.X*b.X + v.Y*b.Y + v.Z*b.Z }

// Cross returns the cross product of v and b.
func (v Vector3) Cross(b Vector3) Vector3 {
	return Vector3{v.Y*b.Z - v.Z*b.Y, v.Z*b.X - v.X*b.Z, v.X*b.Y - v.Y*b.X}
}

// Length returns the length of v.
func (v Vector3) Length() Real { return sqrtf(v.LengthSquared()) }

// LengthSquared returns the squared length of v, cheaper than Length.
func (v Vector3) LengthSquared() Real { return v.X*v.X + v.Y*v.Y + v.Z*v.Z }

// Normalized returns v scaled to unit length; the zero vector stays zero.
func (v Vector3) Normalized() Vector3 {
	l := v.LengthSquared()
	if l == 0 {
		return Vector3{}
	}
	l = sqrtf(l)
	return Vector3{v.X / l, v.Y / l, v.Z / l}
}

// IsNormalized tells whether v has unit length, within 0.001 of its square.
func (v Vector3) IsNormalized() bool { return isEqualApproxTol(v.LengthSquared(), 1, unitEpsilon) }

// Inverse returns the reciprocal of each component.
func (v Vector3) Inverse() Vector3 { return Vector3{1 / v.X, 1 / v.Y, 1 / v.Z} }

// DistanceTo returns the distance between v and b.
func (v Vector3) DistanceTo(b Vector3) Real { return b.Sub(v).Length() }

// DistanceSquaredTo returns the squared distance between v and b.
func (v Vector3) DistanceSquaredTo(b Vector3) Real { return b.Sub(v).LengthSquared() }

// DirectionTo returns the unit vector from v towards b.
func (v Vector3) DirectionTo(b Vector3) Vector3 { return b.Sub(v).Normalized() }

// AngleTo returns the unsigned angle between v and b, in radians.
func (v Vector3) AngleTo(b Vector3) Real { return atan2f(v.Cross(b).Length(), v.Dot(b)) }

// Rotated returns v rotated around axis by phi radians. The axis must be
// normalized; otherwise v is returned as it is, as the engine does after
// reporting the error.
func (v Vector3) Rotated(axis Vector3, phi Real) Vector3 {
	return BasisFromAxisAngle(axis, phi).Xform(v)
}

// LinearInterpolate returns the point at weight t from v (0) to b (1).
func (v Vector3) LinearInterpolate(b Vector3, t Real) Vector3 {
	return Vector3{v.X + t*(b.X-v.X), v.Y + t*(b.Y-v.Y), v.Z + t*(b.Z-v.Z)}
}

// Lerp is LinearInterpolate, as GDScript's lerp does it for vectors.
func (v Vector3) Lerp(b Vector3, t Real) Vector3 { return v.LinearInterpolate(b, t) }

// Slerp rotates v towards b by the weight t of the angle between them,
// around their cross product.
func (v Vector3) Slerp(b Vector3, t Real) Vector3 {
	return v.Rotated(v.Cross(b).Normalized(), v.AngleTo(b)*t)
}

// CubicInterpolate interpolates between v and b at weight t, with pre before
// v and post after b (Catmull-Rom).
func (v Vector3) CubicInterpolate(b, pre, post Vector3, t Real) Vector3 {
	t2 := t * t
	t3 := t2 * t
	return Vector3{
		cubic(pre.X, v.X, b.X, post.X, t, t2, t3),
		cubic(pre.Y, v.Y, b.Y, post.Y, t, t2, t3),
		cubic(pre.Z, v.Z, b.Z, post.Z, t, t2, t3),
	}
}

// MoveToward returns v moved towards to by delta, without passing it.
func (v Vector3) MoveToward(to Vector3, delta Real) Vector3 {
	vd := to.Sub(v)
	l := vd.Length()
	if l <= delta || float64(l) < cmpEpsilon {
		return to
	}
	return v.Add(vd.DivScalar(l).MulScalar(delta))
}

// Slide returns v less its component along the normal n, which must be
// normalized; otherwise the result is the zero vector, as the engine's is.
func (v Vector3) Slide(n Vector3) Vector3 {
	if !n.IsNormalized() {
		return Vector3{}
	}
	return v.Sub(n.MulScalar(v.Dot(n)))
}

// Reflect returns v reflected through the line of the normal n, which must
// be normalized; otherwise the result is the zero vector, as the engine's
// is.
func (v Vector3) Reflect(n Vector3) Vector3 {
	if !n.IsNormalized() {
		return Vector3{}
	}
	return n.MulScalar(2).MulScalar(v.Dot(n)).Sub(v)
}

// Bounce returns v bounced off the surface of the normal n: the opposite of
// Reflect.
func (v Vector3) Bounce(n Vector3) Vector3 { return v.Reflect(n).Neg() }

// Project returns v projected onto b.
func (v Vector3) Project(b Vector3) Vector3 { return b.MulScalar(v.Dot(b) / b.LengthSquared()) }

// Snapped returns v with each component rounded to the nearest multiple of
// the step's; a zero step leaves its component as it is.
func (v Vector3) Snapped(step Vector3) Vector3 {
	return Vector3{stepify(v.X, step.X), stepify(v.Y, step.Y), stepify(v.Z, step.Z)}
}

// Floor returns v with each component rounded down.
func (v Vector3) Floor() Vector3 { return Vector3{floorf(v.X), floorf(v.Y), floorf(v.Z)} }

// Ceil returns v with each component rounded up.
func (v Vector3) Ceil() Vector3 { return Vector3{ceilf(v.X), ceilf(v.Y), ceilf(v.Z)} }

// Round returns v with each component rounded to the nearest integer,
// halves away from zero.
func (v Vector3) Round() Vector3 { return Vector3{roundf(v.X), roundf(v.Y), roundf(v.Z)} }

// Abs returns v with each component's absolute value.
func (v Vector3) Abs() Vector3 { return Vector3{absf(v.X), absf(v.Y), absf(v.Z)} }

// Sign returns the sign of each component: -1 for negative, 1 otherwise
// (zero included, as in the engine).
func (v Vector3) Sign() Vector3 { return Vector3{sgn(v.X), sgn(v.Y), sgn(v.Z)} }

// Posmod returns each component modulo m, with the sign of m.
func (v Vector3) Posmod(m Real) Vector3 {
	return Vector3{fposmod(v.X, m), fposmod(v.Y, m), fposmod(v.Z, m)}
}

// Posmodv returns each component modulo the component of m, with its sign.
func (v Vector3) Posmodv(m Vector3) Vector3 {
	return Vector3{fposmod(v.X, m.X), fposmod(v.Y, m.Y), fposmod(v.Z, m.Z)}
}

// MaxAxis returns the axis of the largest component (Vector3AxisX, Y or Z);
// of equal ones, the earlier (MinAxis takes the later, as the engine does).
func (v Vector3) MaxAxis() int {
	if v.X < v.Y {
		if v.Y < v.Z {
			return Vector3AxisZ
		}
		return Vector3AxisY
	}
	if v.X < v.Z {
		return Vector3AxisZ
	}
	return Vector3AxisX
}

// MinAxis returns the axis of the smallest component; of equal ones, the
// later.
func (v Vector3) MinAxis() int {
	if v.X < v.Y {
		if v.X < v.Z {
			return Vector3AxisX
		}
		return Vector3AxisZ
	}
	if v.Y < v.Z {
		return Vector3AxisY
	}
	return Vector3AxisZ
}

// Outer returns the outer product of v and b: the basis whose row i is b
// scaled by v's component i.
func (v Vector3) Outer(b Vector3) Basis {
	return Basis{b.MulScalar(v.X), b.MulScalar(v.Y), b.MulScalar(v.Z)}
}

// ToDiagonalMatrix returns the basis with v on its diagonal.
func (v Vector3) ToDiagonalMatrix() Basis {
	return Basis{Vector3{v.X, 0, 0}, Vector3{0, v.Y, 0}, Vector3{0, 0, v.Z}}
}

// IsEqualApprox tells whether each component of v is within the engine's
// tolerance of b's: a hundred-thousandth of v's component, and at least
// 1e-5.
func (v Vector3) IsEqualApprox(b Vector3) bool {
	return isEqualApprox(v.X, b.X) && isEqualApprox(v.Y, b.Y) && isEqualApprox(v.Z, b.Z)
}

// component returns component i (0 X, 1 Y, 2 Z).
func (v Vector3) component(i int) Real {
	switch i {
	case 0:
		return v.X
	case 1:
		return v.Y
	}
	return v.Z
}

// setComponent sets component i.
func (v *Vector3) setComponent(i int, x Real) {
	switch i {
	case 0:
		v.X = x
	case 1:
		v.Y = x
	default:
		v.Z = x
	}
}
