package gdnative

// The 2D transform's operations, as the engine computes them in 32-bit
// reals. X and Y are the basis's axes (columns), Origin the translation.

// Common 2D transforms.
var (
	// Transform2DIdentity changes nothing.
	Transform2DIdentity = Transform2D{X: Vector2{1, 0}, Y: Vector2{0, 1}}
	// Transform2DFlipX mirrors the x axis.
	Transform2DFlipX = Transform2D{X: Vector2{-1, 0}, Y: Vector2{0, 1}}
	// Transform2DFlipY mirrors the y axis.
	Transform2DFlipY = Transform2D{X: Vector2{1, 0}, Y: Vector2{0, -1}}
)

// NewTransform2D returns the transform rotating by rotation radians, then
// moving by origin.
func NewTransform2D(rotation Real, origin Vector2) Transform2D {
	c, s := cosf(rotation), sinf(rotation)
	return Transform2D{X: Vector2{c, s}, Y: Vector2{-s, c}, Origin: origin}
}

// tdotx and tdoty are the rows of the basis applied to v.
func (t Transform2D) tdotx(v Vector2) Real { return t.X.X*v.X + t.Y.X*v.Y }
func (t Transform2D) tdoty(v Vector2) Real { return t.X.Y*v.X + t.Y.Y*v.Y }

// BasisXform returns v transformed by the basis alone, without the origin.
func (t Transform2D) BasisXform(v Vector2) Vector2 { return Vector2{t.tdotx(v), t.tdoty(v)} }

// BasisXformInv returns v transformed by the transposed basis: the inverse
// when the basis is orthonormal.
func (t Transform2D) BasisXformInv(v Vector2) Vector2 { return Vector2{t.X.Dot(v), t.Y.Dot(v)} }

// Xform returns v transformed by t.
func (t Transform2D) Xform(v Vector2) Vector2 {
	return Vector2{t.tdotx(v), t.tdoty(v)}.Add(t.Origin)
}

// XformInv returns v transformed by the inverse of t, taken as
// orthonormal.
func (t Transform2D) XformInv(v Vector2) Vector2 {
	v = v.Sub(t.Origin)
	return Vector2{t.X.Dot(v), t.Y.Dot(v)}
}

// XformRect returns the smallest rectangle holding r transformed by t.
func (t Transform2D) XformRect(r Rect2) Rect2 {
	x := t.X.MulScalar(r.Size.X)
	y := t.Y.MulScalar(r.Size.Y)
	pos := t.Xform(r.Position)
	n := Rect2{Position: pos}
	n = n.Expand(pos.Add(x))
	n = n.Expand(pos.Add(y))
	return n.Expand(pos.Add(x).Add(y))
}

// XformInvRect returns the smallest rectangle holding r transformed by the
// inverse of t, taken as orthonormal.
func (t Transform2D) XformInvRect(r Rect2) Rect2 {
	ends := [4]Vector2{
		t.XformInv(r.Position),
		t.XformInv(Vector2{r.Position.X, r.Position.Y + r.Size.Y}),
		t.XformInv(Vector2{r.Position.X + r.Size.X, r.Position.Y + r.Size.Y}),
		t.XformInv(Vector2{r.Position.X + r.Size.X, r.Position.Y}),
	}
	n := Rect2{Position: ends[0]}
	for _, e := range ends[1:] {
		n = n.Expand(e)
	}
	return n
}

// Mul returns the composition t·b: b applied first.
func (t Transform2D) Mul(b Transform2D) Transform2D {
	return Transform2D{
		X:      Vector2{t.tdotx(b.X), t.tdoty(b.X)},
		Y:      Vector2{t.tdotx(b.Y), t.tdoty(b.Y)},
		Origin: t.Xform(b.Origin),
	}
}

// determinant is the basis's determinant.
func (t Transform2D) determinant() Real { return t.X.X*t.Y.Y - t.X.Y*t.Y.X }

// Inverse returns the inverse of t taken as orthonormal (rotation and
// translation only): cheaper than AffineInverse.
func (t Transform2D) Inverse() Transform2D {
	t.X.Y, t.Y.X = t.Y.X, t.X.Y
	t.Origin = t.BasisXform(t.Origin.Neg())
	return t
}

// AffineInverse returns the inverse of t, scale and shear included. A
// transform with no inverse (zero determinant) is returned as it is, as
// the engine does after reporting the error.
func (t Transform2D) AffineInverse() Transform2D {
	det := t.determinant()
	if det == 0 {
		return t
	}
	idet := 1 / det
	t.X.X, t.Y.Y = t.Y.Y, t.X.X
	t.X = t.X.Mul(Vector2{idet, -idet})
	t.Y = t.Y.Mul(Vector2{-idet, idet})
	t.Origin = t.BasisXform(t.Origin.Neg())
	return t
}

// Orthonormalized returns t with its axes made perpendicular and of unit
// length (Gram-Schmidt, X kept in direction).
func (t Transform2D) Orthonormalized() Transform2D {
	x := t.X.Normalized()
	y := t.Y.Sub(x.MulScalar(x.Dot(t.Y))).Normalized()
	t.X, t.Y = x, y
	return t
}

// Rotation returns the rotation of t in radians: the angle of its x axis.
func (t Transform2D) Rotation() Real { return atan2f(t.X.Y, t.X.X) }

// Scale returns the length of each axis; y's is negative when the basis is
// mirrored.
func (t Transform2D) Scale() Vector2 {
	return Vector2{t.X.Length(), sgn(t.determinant()) * t.Y.Length()}
}

func (t Transform2D) scaleBasis(s Vector2) Transform2D {
	t.X.X *= s.X
	t.X.Y *= s.Y
	t.Y.X *= s.X
	t.Y.Y *= s.Y
	return t
}

// Rotated returns t rotated by phi radians around the origin of its
// parent: NewTransform2D(phi, Vector2Zero).Mul(t).
func (t Transform2D) Rotated(phi Real) Transform2D {
	return NewTransform2D(phi, Vector2{}).Mul(t)
}

// Scaled returns t scaled by s in its parent's frame, origin included.
func (t Transform2D) Scaled(s Vector2) Transform2D {
	t = t.scaleBasis(s)
	t.Origin = t.Origin.Mul(s)
	return t
}

// Translated returns t moved by offset in its own frame.
func (t Transform2D) Translated(offset Vector2) Transform2D {
	t.Origin = t.Origin.Add(t.BasisXform(offset))
	return t
}

// InterpolateWith returns the transform at weight c from t (0) to b (1):
// origin and scale interpolated linearly, rotation along the shorter arc.
func (t Transform2D) InterpolateWith(b Transform2D, c Real) Transform2D {
	p1, p2 := t.Origin, b.Origin
	r1, r2 := t.Rotation(), b.Rotation()
	s1, s2 := t.Scale(), b.Scale()
	v1 := Vector2{cosf(r1), sinf(r1)}
	v2 := Vector2{cosf(r2), sinf(r2)}
	dot := v1.Dot(v2)
	if dot < -1 {
		dot = -1
	} else if dot > 1 {
		dot = 1
	}
	var v Vector2
	if float64(dot) > 0.9995 {
		v = v1.LinearInterpolate(v2, c).Normalized()
	} else {
		angle := c * acosf(dot)
		v3 := v2.Sub(v1.MulScalar(dot)).Normalized()
		v = v1.MulScalar(cosf(angle)).Add(v3.MulScalar(sinf(angle)))
	}
	res := NewTransform2D(atan2f(v.Y, v.X), p1.LinearInterpolate(p2, c))
	return res.scaleBasis(s1.LinearInterpolate(s2, c))
}

// IsEqualApprox tells whether every component of t is within the engine's
// tolerance of b's.
func (t Transform2D) IsEqualApprox(b Transform2D) bool {
	return t.X.IsEqualApprox(b.X) && t.Y.IsEqualApprox(b.Y) && t.Origin.IsEqualApprox(b.Origin)
}
