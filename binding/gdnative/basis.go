package gdnative

import "math"

// The 3x3 matrix's operations, as the engine computes them in 32-bit reals.
// X, Y and Z are the rows; the axes of the space it maps to are its columns
// (Column). Euler angles are in the engine's YXZ convention: applied Z
// first, then X, then Y.

// Common bases.
var (
	// BasisIdentity changes nothing.
	BasisIdentity = Basis{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}
	// BasisFlipX mirrors the x axis.
	BasisFlipX = Basis{Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}
	// BasisFlipY mirrors the y axis.
	BasisFlipY = Basis{Vector3{1, 0, 0}, Vector3{0, -1, 0}, Vector3{0, 0, 1}}
	// BasisFlipZ mirrors the z axis.
	BasisFlipZ = Basis{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, -1}}
)

// NewBasisFromColumns returns the basis whose columns (axes) are x, y and
// z, as GDScript's Basis(x, y, z) builds it.
func NewBasisFromColumns(x, y, z Vector3) Basis {
	return Basis{Vector3{x.X, y.X, z.X}, Vector3{x.Y, y.Y, z.Y}, Vector3{x.Z, y.Z, z.Z}}
}

// BasisFromAxisAngle returns the rotation around axis by phi radians. The
// axis must be normalized; otherwise the result is BasisIdentity, as the
// engine's is after it reports the error.
func BasisFromAxisAngle(axis Vector3, phi Real) Basis {
	if !axis.IsNormalized() {
		return BasisIdentity
	}
	var b Basis
	sq := Vector3{axis.X * axis.X, axis.Y * axis.Y, axis.Z * axis.Z}
	cosine := cosf(phi)
	// The diagonal is computed in double in the engine (its 1.0 is double).
	c := float64(cosine)
	b.X.X = Real(float64(sq.X) + c*(1.0-float64(sq.X)))
	b.Y.Y = Real(float64(sq.Y) + c*(1.0-float64(sq.Y)))
	b.Z.Z = Real(float64(sq.Z) + c*(1.0-float64(sq.Z)))
	sine := sinf(phi)
	t := 1 - cosine
	xyzt, zyxs := axis.X*axis.Y*t, axis.Z*sine
	b.X.Y, b.Y.X = xyzt-zyxs, xyzt+zyxs
	xyzt, zyxs = axis.X*axis.Z*t, axis.Y*sine
	b.X.Z, b.Z.X = xyzt+zyxs, xyzt-zyxs
	xyzt, zyxs = axis.Y*axis.Z*t, axis.X*sine
	b.Y.Z, b.Z.Y = xyzt-zyxs, xyzt+zyxs
	return b
}

// BasisFromEuler returns the rotation of the Euler angles e (radians, YXZ).
func BasisFromEuler(e Vector3) Basis {
	c, s := cosf(e.X), sinf(e.X)
	xm := Basis{Vector3{1, 0, 0}, Vector3{0, c, -s}, Vector3{0, s, c}}
	c, s = cosf(e.Y), sinf(e.Y)
	ym := Basis{Vector3{c, 0, s}, Vector3{0, 1, 0}, Vector3{-s, 0, c}}
	c, s = cosf(e.Z), sinf(e.Z)
	zm := Basis{Vector3{c, -s, 0}, Vector3{s, c, 0}, Vector3{0, 0, 1}}
	return ym.Mul(xm).Mul(zm)
}

// BasisFromQuat returns the rotation of q, which need not be normalized.
func BasisFromQuat(q Quat) Basis {
	d := q.LengthSquared()
	s := Real(2.0 / float64(d))
	xs, ys, zs := q.X*s, q.Y*s, q.Z*s
	wx, wy, wz := q.W*xs, q.W*ys, q.W*zs
	xx, xy, xz := q.X*xs, q.X*ys, q.X*zs
	yy, yz, zz := q.Y*ys, q.Y*zs, q.Z*zs
	return Basis{
		Vector3{1 - (yy + zz), xy - wz, xz + wy},
		Vector3{xy + wz, 1 - (xx + zz), yz - wx},
		Vector3{xz - wy, yz + wx, 1 - (xx + yy)},
	}
}

// BasisFromScale returns the basis scaling by s.
func BasisFromScale(s Vector3) Basis { return s.ToDiagonalMatrix() }

// Column returns axis i (0 x, 1 y, 2 z) of b: its column i.
func (b Basis) Column(i int) Vector3 {
	return Vector3{b.X.component(i), b.Y.component(i), b.Z.component(i)}
}

// Tdotx returns the first column of b dotted with v.
func (b Basis) Tdotx(v Vector3) Real { return b.X.X*v.X + b.Y.X*v.Y + b.Z.X*v.Z }

// Tdoty returns the second column of b dotted with v.
func (b Basis) Tdoty(v Vector3) Real { return b.X.Y*v.X + b.Y.Y*v.Y + b.Z.Y*v.Z }

// Tdotz returns the third column of b dotted with v.
func (b Basis) Tdotz(v Vector3) Real { return b.X.Z*v.X + b.Y.Z*v.Y + b.Z.Z*v.Z }

// Mul returns the product b·o: o applied first.
func (b Basis) Mul(o Basis) Basis {
	return Basis{
		Vector3{o.Tdotx(b.X), o.Tdoty(b.X), o.Tdotz(b.X)},
		Vector3{o.Tdotx(b.Y), o.Tdoty(b.Y), o.Tdotz(b.Y)},
		Vector3{o.Tdotx(b.Z), o.Tdoty(b.Z), o.Tdotz(b.Z)},
	}
}

// Xform returns v transformed by b.
func (b Basis) Xform(v Vector3) Vector3 { return Vector3{b.X.Dot(v), b.Y.Dot(v), b.Z.Dot(v)} }

// XformInv returns v transformed by the transpose of b: the inverse when b
// is orthonormal.
func (b Basis) XformInv(v Vector3) Vector3 {
	return Vector3{
		b.X.X*v.X + b.Y.X*v.Y + b.Z.X*v.Z,
		b.X.Y*v.X + b.Y.Y*v.Y + b.Z.Y*v.Z,
		b.X.Z*v.X + b.Y.Z*v.Y + b.Z.Z*v.Z,
	}
}

// Determinant returns the determinant of b.
func (b Basis) Determinant() Real {
	return b.X.X*(b.Y.Y*b.Z.Z-b.Z.Y*b.Y.Z) -
		b.Y.X*(b.X.Y*b.Z.Z-b.Z.Y*b.X.Z) +
		b.Z.X*(b.X.Y*b.Y.Z-b.Y.Y*b.X.Z)
}

// Transposed returns b with rows and columns swapped.
func (b Basis) Transposed() Basis {
	return Basis{b.Column(0), b.Column(1), b.Column(2)}
}

// Inverse returns the inverse of b. A basis with no inverse (zero
// determinant) is returned as it is, as the engine does after reporting
// the error.
func (b Basis) Inverse() Basis {
	e := [3][3]Real{{b.X.X, b.X.Y, b.X.Z}, {b.Y.X, b.Y.Y, b.Y.Z}, {b.Z.X, b.Z.Y, b.Z.Z}}
	cofac := func(r1, c1, r2, c2 int) Real { return e[r1][c1]*e[r2][c2] - e[r1][c2]*e[r2][c1] }
	co0, co1, co2 := cofac(1, 1, 2, 2), cofac(1, 2, 2, 0), cofac(1, 0, 2, 1)
	det := e[0][0]*co0 + e[0][1]*co1 + e[0][2]*co2
	if det == 0 {
		return b
	}
	s := 1 / det
	return Basis{
		Vector3{co0 * s, cofac(0, 2, 2, 1) * s, cofac(0, 1, 1, 2) * s},
		Vector3{co1 * s, cofac(0, 0, 2, 2) * s, cofac(0, 2, 1, 0) * s},
		Vector3{co2 * s, cofac(0, 1, 2, 0) * s, cofac(0, 0, 1, 1) * s},
	}
}

// Orthonormalized returns b with its axes made perpendicular and of unit
// length (Gram-Schmidt, the x axis kept in direction).
func (b Basis) Orthonormalized() Basis {
	x, y, z := b.Column(0), b.Column(1), b.Column(2)
	x = x.Normalized()
	y = y.Sub(x.MulScalar(x.Dot(y))).Normalized()
	z = z.Sub(x.MulScalar(x.Dot(z))).Sub(y.MulScalar(y.Dot(z))).Normalized()
	return NewBasisFromColumns(x, y, z)
}

// Scale returns the length of each axis, all negative when b mirrors.
func (b Basis) Scale() Vector3 {
	return Vector3{b.Column(0).Length(), b.Column(1).Length(), b.Column(2).Length()}.
		MulScalar(sgn(b.Determinant()))
}

// Scaled returns b scaled by s in its parent's frame: row i times s's
// component i.
func (b Basis) Scaled(s Vector3) Basis {
	return Basis{b.X.MulScalar(s.X), b.Y.MulScalar(s.Y), b.Z.MulScalar(s.Z)}
}

// Rotated returns b rotated around axis (normalized) by phi radians, in its
// parent's frame.
func (b Basis) Rotated(axis Vector3, phi Real) Basis { return BasisFromAxisAngle(axis, phi).Mul(b) }

// Euler returns the Euler angles of b (radians, YXZ), b taken as a
// rotation.
func (b Basis) Euler() Vector3 {
	var e Vector3
	m12 := b.Y.Z
	// Within 1e-5 of ±1, x is taken as ±π/2 exactly, as the engine does.
	switch {
	case float64(m12) >= 1-cmpEpsilon: // x is -π/2: only y+z can be told, all of it given to y
		e.X = Real(-math.Pi * 0.5)
		e.Y = atan2f(-b.X.Y, b.X.X)
	case float64(m12) <= -(1 - cmpEpsilon): // x is π/2: only y-z can be told
		e.X = Real(math.Pi * 0.5)
		e.Y = atan2f(b.X.Y, b.X.X)
	case b.Y.X == 0 && b.X.Y == 0 && b.X.Z == 0 && b.Z.X == 0 && b.X.X == 1:
		// A pure rotation around x, in its simplest form.
		e.X = atan2f(-m12, b.Y.Y)
	default:
		e.X = asinf(-m12)
		e.Y = atan2f(b.X.Z, b.Z.Z)
		e.Z = atan2f(b.Y.X, b.Y.Y)
	}
	return e
}

// isRotation tells whether b is orthonormal and not mirrored, within the
// engine's tolerances.
func (b Basis) isRotation() bool {
	return isEqualApproxTol(b.Determinant(), 1, unitEpsilon) && b.Mul(b.Transposed()).IsEqualApprox(BasisIdentity)
}

// Quat returns the rotation of b as a quaternion. b must be a rotation
// (orthonormal, not mirrored); otherwise the result is QuatIdentity, as
// the engine's is after it reports the error.
func (b Basis) Quat() Quat {
	if !b.isRotation() {
		return QuatIdentity
	}
	e := [3][3]Real{{b.X.X, b.X.Y, b.X.Z}, {b.Y.X, b.Y.Y, b.Y.Z}, {b.Z.X, b.Z.Y, b.Z.Z}}
	var q [4]Real
	trace := e[0][0] + e[1][1] + e[2][2]
	if trace > 0 {
		s := Real(math.Sqrt(float64(trace) + 1.0))
		q[3] = s * 0.5
		s = Real(0.5 / float64(s))
		q[0] = (e[2][1] - e[1][2]) * s
		q[1] = (e[0][2] - e[2][0]) * s
		q[2] = (e[1][0] - e[0][1]) * s
	} else {
		i := 0
		if e[0][0] < e[1][1] {
			i = 1
			if e[1][1] < e[2][2] {
				i = 2
			}
		} else if e[0][0] < e[2][2] {
			i = 2
		}
		j, k := (i+1)%3, (i+2)%3
		s := Real(math.Sqrt(float64(e[i][i]-e[j][j]-e[k][k]) + 1.0))
		q[i] = s * 0.5
		s = Real(0.5 / float64(s))
		q[3] = (e[k][j] - e[j][k]) * s
		q[j] = (e[j][i] + e[i][j]) * s
		q[k] = (e[k][i] + e[i][k]) * s
	}
	return Quat{q[0], q[1], q[2], q[3]}
}

// RotationQuat returns the rotation part of b as a quaternion: b
// orthonormalized, and un-mirrored when its determinant is negative.
func (b Basis) RotationQuat() Quat {
	m := b.Orthonormalized()
	if m.Determinant() < 0 {
		m = m.Scaled(Vector3{-1, -1, -1})
	}
	return m.Quat()
}

// Slerp returns the basis at weight t from b to o: the rotation along the
// shorter arc (see Quat; a basis that is not a rotation counts as the
// identity there), each row then scaled by its length interpolated
// linearly.
func (b Basis) Slerp(o Basis, t Real) Basis {
	r := BasisFromQuat(b.Quat().Slerp(o.Quat(), t))
	lerp := func(a, c Real) Real { return a + (c-a)*t }
	r.X = r.X.MulScalar(lerp(b.X.Length(), o.X.Length()))
	r.Y = r.Y.MulScalar(lerp(b.Y.Length(), o.Y.Length()))
	r.Z = r.Z.MulScalar(lerp(b.Z.Length(), o.Z.Length()))
	return r
}

// orthoBases are the 24 rotations by quarter turns, in the engine's order
// of their indices (OrthogonalIndex).
var orthoBases = [24]Basis{
	{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}},
	{Vector3{0, -1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
	{Vector3{-1, 0, 0}, Vector3{0, -1, 0}, Vector3{0, 0, 1}},
	{Vector3{0, 1, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1}},
	{Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{0, 1, 0}},
	{Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{0, 1, 0}},
	{Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0}},
	{Vector3{0, 0, -1}, Vector3{-1, 0, 0}, Vector3{0, 1, 0}},
	{Vector3{1, 0, 0}, Vector3{0, -1, 0}, Vector3{0, 0, -1}},
	{Vector3{0, 1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, -1}},
	{Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, -1}},
	{Vector3{0, -1, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, -1}},
	{Vector3{1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, -1, 0}},
	{Vector3{0, 0, -1}, Vector3{1, 0, 0}, Vector3{0, -1, 0}},
	{Vector3{-1, 0, 0}, Vector3{0, 0, -1}, Vector3{0, -1, 0}},
	{Vector3{0, 0, 1}, Vector3{-1, 0, 0}, Vector3{0, -1, 0}},
	{Vector3{0, 0, 1}, Vector3{0, 1, 0}, Vector3{-1, 0, 0}},
	{Vector3{0, -1, 0}, Vector3{0, 0, 1}, Vector3{-1, 0, 0}},
	{Vector3{0, 0, -1}, Vector3{0, -1, 0}, Vector3{-1, 0, 0}},
	{Vector3{0, 1, 0}, Vector3{0, 0, -1}, Vector3{-1, 0, 0}},
	{Vector3{0, 0, 1}, Vector3{0, -1, 0}, Vector3{1, 0, 0}},
	{Vector3{0, 1, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0}},
	{Vector3{0, 0, -1}, Vector3{0, 1, 0}, Vector3{1, 0, 0}},
	{Vector3{0, -1, 0}, Vector3{0, 0, -1}, Vector3{1, 0, 0}},
}

// OrthogonalIndex returns the index (0 to 23, the engine's numbering, as a
// GridMap cell's orientation) of the quarter-turn rotation nearest b: each
// element rounded to -1, 0 or 1 at ±0.5. A basis that rounds to no
// rotation (a mirror, say) gives 0.
func (b Basis) OrthogonalIndex() int {
	snap := func(v Vector3) Vector3 {
		f := func(x Real) Real {
			switch {
			case x > 0.5:
				return 1
			case x < -0.5:
				return -1
			}
			return 0
		}
		return Vector3{f(v.X), f(v.Y), f(v.Z)}
	}
	o := Basis{snap(b.X), snap(b.Y), snap(b.Z)}
	for i, r := range orthoBases {
		if r == o {
			return i
		}
	}
	return 0
}

// IsEqualApprox tells whether every element of b is within the engine's
// tolerance of o's, as the engine compares the bases of two transforms.
// (GDScript's Basis.is_equal_approx compares its argument with the
// identity instead, whatever the basis it is called on.)
func (b Basis) IsEqualApprox(o Basis) bool {
	return b.X.IsEqualApprox(o.X) && b.Y.IsEqualApprox(o.Y) && b.Z.IsEqualApprox(o.Z)
}
