package gdnative

// The 3D transform's operations, as the engine computes them in 32-bit
// reals.

// Common 3D transforms.
var (
	// TransformIdentity changes nothing.
	TransformIdentity = Transform{Basis: BasisIdentity}
	// TransformFlipX mirrors the x axis.
	TransformFlipX = Transform{Basis: BasisFlipX}
	// TransformFlipY mirrors the y axis.
	TransformFlipY = Transform{Basis: BasisFlipY}
	// TransformFlipZ mirrors the z axis.
	TransformFlipZ = Transform{Basis: BasisFlipZ}
)

// Xform returns v transformed by t.
func (t Transform) Xform(v Vector3) Vector3 {
	return Vector3{t.Basis.X.Dot(v) + t.Origin.X, t.Basis.Y.Dot(v) + t.Origin.Y, t.Basis.Z.Dot(v) + t.Origin.Z}
}

// XformInv returns v transformed by the inverse of t, taken as
// orthonormal.
func (t Transform) XformInv(v Vector3) Vector3 { return t.Basis.XformInv(v.Sub(t.Origin)) }

// XformAabb returns the smallest box holding b transformed by t, each
// output axis the origin plus the smaller or larger product of each input
// axis's bounds, as the engine sums them.
func (t Transform) XformAabb(b Aabb) Aabb {
	lo, hi := b.Position, b.Position.Add(b.Size)
	var tmin, tmax Vector3
	for i, row := range [3]Vector3{t.Basis.X, t.Basis.Y, t.Basis.Z} {
		mn, mx := t.Origin.component(i), t.Origin.component(i)
		for j := 0; j < 3; j++ {
			e, f := row.component(j)*lo.component(j), row.component(j)*hi.component(j)
			if e < f {
				mn, mx = mn+e, mx+f
			} else {
				mn, mx = mn+f, mx+e
			}
		}
		tmin.setComponent(i, mn)
		tmax.setComponent(i, mx)
	}
	return Aabb{Position: tmin, Size: tmax.Sub(tmin)}
}

// Mul returns the composition t·b: b applied first.
func (t Transform) Mul(b Transform) Transform {
	return Transform{Basis: t.Basis.Mul(b.Basis), Origin: t.Xform(b.Origin)}
}

// Inverse returns the inverse of t taken as orthonormal (rotation and
// translation only): cheaper than AffineInverse.
func (t Transform) Inverse() Transform {
	b := t.Basis.Transposed()
	return Transform{Basis: b, Origin: b.Xform(t.Origin.Neg())}
}

// AffineInverse returns the inverse of t, scale and shear included (see
// Basis.Inverse for a basis with no inverse).
func (t Transform) AffineInverse() Transform {
	b := t.Basis.Inverse()
	return Transform{Basis: b, Origin: b.Xform(t.Origin.Neg())}
}

// Orthonormalized returns t with its basis orthonormalized.
func (t Transform) Orthonormalized() Transform {
	t.Basis = t.Basis.Orthonormalized()
	return t
}

// Rotated returns t rotated around axis (normalized) by phi radians, in its
// parent's frame, origin included.
func (t Transform) Rotated(axis Vector3, phi Real) Transform {
	return Transform{Basis: BasisFromAxisAngle(axis, phi)}.Mul(t)
}

// Scaled returns t scaled by s in its parent's frame, origin included.
func (t Transform) Scaled(s Vector3) Transform {
	return Transform{Basis: t.Basis.Scaled(s), Origin: t.Origin.Mul(s)}
}

// Translated returns t moved by offset in its own frame.
func (t Transform) Translated(offset Vector3) Transform {
	t.Origin = Vector3{
		t.Origin.X + t.Basis.X.Dot(offset),
		t.Origin.Y + t.Basis.Y.Dot(offset),
		t.Origin.Z + t.Basis.Z.Dot(offset),
	}
	return t
}

// LookingAt returns t turned so that its -Z axis points at target and its
// Y axis is as near to up as it can be, its origin kept. When target is
// the origin, up has zero length or is parallel to the line of sight, t is
// returned as it is, as the engine does after reporting the error.
func (t Transform) LookingAt(target, up Vector3) Transform {
	eye := t.Origin
	if eye == target || up.Length() == 0 {
		return t
	}
	z := eye.Sub(target).Normalized()
	x := up.Cross(z)
	if x.Length() == 0 {
		return t
	}
	y := z.Cross(x)
	return Transform{Basis: NewBasisFromColumns(x.Normalized(), y.Normalized(), z), Origin: eye}
}

// InterpolateWith returns the transform at weight c from t (0) to b (1):
// origin and scale interpolated linearly, rotation along the shorter arc.
func (t Transform) InterpolateWith(b Transform, c Real) Transform {
	s1, r1 := t.Basis.Scale(), t.Basis.RotationQuat()
	s2, r2 := b.Basis.Scale(), b.Basis.RotationQuat()
	rot := BasisFromQuat(r1.Slerp(r2, c).Normalized())
	basis := rot.Mul(s1.LinearInterpolate(s2, c).ToDiagonalMatrix())
	return Transform{Basis: basis, Origin: t.Origin.LinearInterpolate(b.Origin, c)}
}

// IsEqualApprox tells whether basis and origin are within the engine's
// tolerance of b's.
func (t Transform) IsEqualApprox(b Transform) bool {
	return t.Basis.IsEqualApprox(b.Basis) && t.Origin.IsEqualApprox(b.Origin)
}
