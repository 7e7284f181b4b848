package gdnative

// The plane's operations, as the engine computes them in 32-bit reals. The
// plane holds the points p with Normal·p = D; its normal should have unit
// length.

// The planes of two axes, through the origin.
var (
	// PlaneYZ is the plane of the y and z axes, its normal +X.
	PlaneYZ = Plane{Normal: Vector3{1, 0, 0}}
	// PlaneXZ is the plane of the x and z axes, its normal +Y.
	PlaneXZ = Plane{Normal: Vector3{0, 1, 0}}
	// PlaneXY is the plane of the x and y axes, its normal +Z.
	PlaneXY = Plane{Normal: Vector3{0, 0, 1}}
)

// NewPlane returns the plane through point with the given normal.
func NewPlane(point, normal Vector3) Plane { return Plane{Normal: normal, D: normal.Dot(point)} }

// NewPlaneFromPoints returns the plane through a, b and c, its normal by
// the engine's winding: (a-c)×(a-b), normalized.
func NewPlaneFromPoints(a, b, c Vector3) Plane {
	n := a.Sub(c).Cross(a.Sub(b)).Normalized()
	return Plane{Normal: n, D: n.Dot(a)}
}

// Normalized returns p with a unit normal, describing the same plane; the
// zero normal gives the zero plane.
func (p Plane) Normalized() Plane {
	l := p.Normal.Length()
	if l == 0 {
		return Plane{}
	}
	return Plane{Normal: p.Normal.DivScalar(l), D: p.D / l}
}

// Neg returns the plane facing the other way.
func (p Plane) Neg() Plane { return Plane{Normal: p.Normal.Neg(), D: -p.D} }

// Center returns the point of the plane nearest the origin.
func (p Plane) Center() Vector3 { return p.Normal.MulScalar(p.D) }

// AnyPoint returns a point of the plane: Center.
func (p Plane) AnyPoint() Vector3 { return p.Center() }

// DistanceTo returns the signed distance from the plane to point: positive
// on the side the normal points to.
func (p Plane) DistanceTo(point Vector3) Real { return p.Normal.Dot(point) - p.D }

// IsPointOver tells whether point is on the side the normal points to.
func (p Plane) IsPointOver(point Vector3) bool { return p.Normal.Dot(point) > p.D }

// HasPoint tells whether point lies within epsilon of the plane.
func (p Plane) HasPoint(point Vector3, epsilon Real) bool {
	return absf(p.Normal.Dot(point)-p.D) <= epsilon
}

// Project returns point projected onto the plane.
func (p Plane) Project(point Vector3) Vector3 {
	return point.Sub(p.Normal.MulScalar(p.DistanceTo(point)))
}

// Intersect3 returns the point shared by p, b and c, and false when there
// is none (two of them nearly parallel).
func (p Plane) Intersect3(b, c Plane) (Vector3, bool) {
	n0, n1, n2 := p.Normal, b.Normal, c.Normal
	denom := n0.Cross(n1).Dot(n2)
	if isZeroApprox(denom) {
		return Vector3{}, false
	}
	r := n1.Cross(n2).MulScalar(p.D).Add(n2.Cross(n0).MulScalar(b.D)).Add(n0.Cross(n1).MulScalar(c.D))
	return r.DivScalar(denom), true
}

// IntersectsRay returns where the ray from from along dir meets the plane,
// and false when it does not (parallel, or the plane behind from).
func (p Plane) IntersectsRay(from, dir Vector3) (Vector3, bool) {
	den := p.Normal.Dot(dir)
	if isZeroApprox(den) {
		return Vector3{}, false
	}
	dist := (p.Normal.Dot(from) - p.D) / den
	if float64(dist) > cmpEpsilon {
		return Vector3{}, false
	}
	return from.Add(dir.MulScalar(-dist)), true
}

// IntersectsSegment returns where the segment from begin to end crosses
// the plane, and false when it does not.
func (p Plane) IntersectsSegment(begin, end Vector3) (Vector3, bool) {
	segment := begin.Sub(end)
	den := p.Normal.Dot(segment)
	if isZeroApprox(den) {
		return Vector3{}, false
	}
	dist := (p.Normal.Dot(begin) - p.D) / den
	if float64(dist) < -cmpEpsilon || float64(dist) > 1.0+cmpEpsilon {
		return Vector3{}, false
	}
	return begin.Add(segment.MulScalar(-dist)), true
}

// IsEqualApprox tells whether normal and distance are within the engine's
// tolerance of b's.
func (p Plane) IsEqualApprox(b Plane) bool {
	return p.Normal.IsEqualApprox(b.Normal) && isEqualApprox(p.D, b.D)
}
