package gdnative

import "math"

// The quaternion's operations, as the engine computes them in 32-bit reals.
// Rotations are unit quaternions; the operations that need one say so.

// QuatIdentity is the rotation that changes nothing.
var QuatIdentity = Quat{0, 0, 0, 1}

// QuatFromAxisAngle returns the rotation around axis by angle radians. The
// axis must be normalized; otherwise the result is QuatIdentity (the
// engine reports the error and leaves its quaternion undefined).
func QuatFromAxisAngle(axis Vector3, angle Real) Quat {
	if !axis.IsNormalized() {
		return QuatIdentity
	}
	d := axis.Length()
	// The engine halves the angle in double.
	half := float64(angle) * 0.5
	sin, cos := Real(math.Sin(half)), Real(math.Cos(half))
	s := sin / d
	return Quat{axis.X * s, axis.Y * s, axis.Z * s, cos}
}

// QuatFromEuler returns the rotation of the Euler angles e (radians, YXZ).
func QuatFromEuler(e Vector3) Quat {
	h1, h2, h3 := e.Y*0.5, e.X*0.5, e.Z*0.5
	c1, s1 := cosf(h1), sinf(h1)
	c2, s2 := cosf(h2), sinf(h2)
	c3, s3 := cosf(h3), sinf(h3)
	return Quat{
		s1*c2*s3 + c1*s2*c3,
		s1*c2*c3 - c1*s2*s3,
		-s1*s2*c3 + c1*c2*s3,
		s1*s2*s3 + c1*c2*c3,
	}
}

// Add returns q + b, component by component.
func (q Quat) Add(b Quat) Quat { return Quat{q.X + b.X, q.Y + b.Y, q.Z + b.Z, q.W + b.W} }

// Sub returns q - b, component by component.
func (q Quat) Sub(b Quat) Quat { return Quat{q.X - b.X, q.Y - b.Y, q.Z - b.Z, q.W - b.W} }

// Neg returns -q: the same rotation.
func (q Quat) Neg() Quat { return Quat{-q.X, -q.Y, -q.Z, -q.W} }

// MulScalar returns q with every component multiplied by s.
func (q Quat) MulScalar(s Real) Quat { return Quat{q.X * s, q.Y * s, q.Z * s, q.W * s} }

// DivScalar returns q divided by s. As the engine does, it multiplies by
// the reciprocal of s (rounded to a Real), which may differ by an ulp from
// dividing. (GDScript refuses a division by zero; here it gives
// infinities.)
func (q Quat) DivScalar(s Real) Quat { return q.MulScalar(Real(1.0 / float64(s))) }

// Mul returns the product q·b: the rotation b, then q.
func (q Quat) Mul(b Quat) Quat {
	return Quat{
		q.W*b.X + q.X*b.W + q.Y*b.Z - q.Z*b.Y,
		q.W*b.Y + q.Y*b.W + q.Z*b.X - q.X*b.Z,
		q.W*b.Z + q.Z*b.W + q.X*b.Y - q.Y*b.X,
		q.W*b.W - q.X*b.X - q.Y*b.Y - q.Z*b.Z,
	}
}

// Dot returns the dot product of q and b.
func (q Quat) Dot(b Quat) Real { return q.X*b.X + q.Y*b.Y + q.Z*b.Z + q.W*b.W }

// LengthSquared returns the squared length of q.
func (q Quat) LengthSquared() Real { return q.Dot(q) }

// Length returns the length of q.
func (q Quat) Length() Real { return sqrtf(q.LengthSquared()) }

// Normalized returns q scaled to unit length (DivScalar by its length).
func (q Quat) Normalized() Quat { return q.DivScalar(q.Length()) }

// IsNormalized tells whether q has unit length, within 0.001 of its square.
func (q Quat) IsNormalized() bool { return isEqualApproxTol(q.LengthSquared(), 1, unitEpsilon) }

// Inverse returns the inverse rotation of q: its conjugate. q must be
// normalized; otherwise the result is QuatIdentity, as the engine's is.
func (q Quat) Inverse() Quat {
	if !q.IsNormalized() {
		return QuatIdentity
	}
	return Quat{-q.X, -q.Y, -q.Z, q.W}
}

// Xform returns v rotated by q, which must be normalized; otherwise v is
// returned as it is, as the engine does after reporting the error.
func (q Quat) Xform(v Vector3) Vector3 {
	if !q.IsNormalized() {
		return v
	}
	u := Vector3{q.X, q.Y, q.Z}
	uv := u.Cross(v)
	return v.Add(uv.MulScalar(q.W).Add(u.Cross(uv)).MulScalar(2))
}

// Euler returns the Euler angles (radians, YXZ) of q, which must be
// normalized; otherwise the result is the zero vector, as the engine's is.
func (q Quat) Euler() Vector3 {
	if !q.IsNormalized() {
		return Vector3{}
	}
	return BasisFromQuat(q).Euler()
}

// Slerp returns the rotation at weight t from q to b along the shorter arc.
// Both must be normalized; otherwise the result is QuatIdentity, as the
// engine's is.
func (q Quat) Slerp(b Quat, t Real) Quat {
	if !q.IsNormalized() || !b.IsNormalized() {
		return QuatIdentity
	}
	cosom := q.Dot(b)
	to := b
	if cosom < 0 {
		cosom = -cosom
		to = b.Neg()
	}
	var scale0, scale1 Real
	if 1.0-float64(cosom) > cmpEpsilon {
		// The engine computes the weights' sines in double.
		omega := acosf(cosom)
		sinom := sinf(omega)
		scale0 = Real(math.Sin((1.0-float64(t))*float64(omega)) / float64(sinom))
		scale1 = Real(math.Sin(float64(t*omega)) / float64(sinom))
	} else {
		scale0 = Real(1.0 - float64(t))
		scale1 = t
	}
	return Quat{
		scale0*q.X + scale1*to.X,
		scale0*q.Y + scale1*to.Y,
		scale0*q.Z + scale1*to.Z,
		scale0*q.W + scale1*to.W,
	}
}

// Slerpni is Slerp without choosing the shorter arc; nearly equal
// rotations (|dot| > 0.9999) give q. Both must be normalized; otherwise
// the result is QuatIdentity, as the engine's is.
func (q Quat) Slerpni(b Quat, t Real) Quat {
	if !q.IsNormalized() || !b.IsNormalized() {
		return QuatIdentity
	}
	dot := q.Dot(b)
	if float64(absf(dot)) > 0.9999 {
		return q
	}
	theta := acosf(dot)
	sinT := Real(1.0 / float64(sinf(theta)))
	newFactor := sinf(t*theta) * sinT
	invFactor := Real(math.Sin((1.0-float64(t))*float64(theta))) * sinT
	return Quat{
		invFactor*q.X + newFactor*b.X,
		invFactor*q.Y + newFactor*b.Y,
		invFactor*q.Z + newFactor*b.Z,
		invFactor*q.W + newFactor*b.W,
	}
}

// IsEqualApprox tells whether every component of q is within the engine's
// tolerance of b's.
func (q Quat) IsEqualApprox(b Quat) bool {
	return isEqualApprox(q.X, b.X) && isEqualApprox(q.Y, b.Y) && isEqualApprox(q.Z, b.Z) &&
		isEqualApprox(q.W, b.W)
}

// CubicSlerp interpolates between q and b at weight t with pre before q
// and post after b, as the engine does: a Slerp of q to b and a Slerpni of
// pre to post, blended by Slerpni. q and b must be normalized; otherwise
// the result is QuatIdentity, as the engine's is.
func (q Quat) CubicSlerp(b, pre, post Quat, t Real) Quat {
	if !q.IsNormalized() || !b.IsNormalized() {
		return QuatIdentity
	}
	t2 := Real((1.0 - float64(t)) * float64(t) * 2)
	sp := q.Slerp(b, t)
	sq := pre.Slerpni(post, t)
	return sp.Slerpni(sq, t2)
}
