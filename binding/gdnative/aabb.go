package gdnative

// The axis-aligned box's operations, as the engine computes them in 32-bit
// reals. A box spans Position to Position+Size, both faces included for
// HasPoint; most operations expect a size that is not negative (see Abs).

// End returns the corner opposite Position: Position + Size.
func (b Aabb) End() Vector3 { return b.Position.Add(b.Size) }

// Volume returns the volume of b (the engine's get_area).
func (b Aabb) Volume() Real { return b.Size.X * b.Size.Y * b.Size.Z }

// HasNoArea tells whether b has no volume: a side not greater than zero.
func (b Aabb) HasNoArea() bool { return b.Size.X <= 0 || b.Size.Y <= 0 || b.Size.Z <= 0 }

// HasNoSurface tells whether b is a point: no side greater than zero.
func (b Aabb) HasNoSurface() bool { return b.Size.X <= 0 && b.Size.Y <= 0 && b.Size.Z <= 0 }

// HasPoint tells whether p lies in b, faces included.
func (b Aabb) HasPoint(p Vector3) bool {
	return !(p.X < b.Position.X || p.Y < b.Position.Y || p.Z < b.Position.Z ||
		p.X > b.Position.X+b.Size.X || p.Y > b.Position.Y+b.Size.Y || p.Z > b.Position.Z+b.Size.Z)
}

// Intersects tells whether b and o overlap; touching faces do not.
func (b Aabb) Intersects(o Aabb) bool {
	return !(b.Position.X >= o.Position.X+o.Size.X || b.Position.X+b.Size.X <= o.Position.X ||
		b.Position.Y >= o.Position.Y+o.Size.Y || b.Position.Y+b.Size.Y <= o.Position.Y ||
		b.Position.Z >= o.Position.Z+o.Size.Z || b.Position.Z+b.Size.Z <= o.Position.Z)
}

// Encloses tells whether o lies in b. As in the engine, o's far faces must
// lie strictly inside b's; its near faces may touch.
func (b Aabb) Encloses(o Aabb) bool {
	smin, smax := b.Position, b.Position.Add(b.Size)
	dmin, dmax := o.Position, o.Position.Add(o.Size)
	return smin.X <= dmin.X && smax.X > dmax.X &&
		smin.Y <= dmin.Y && smax.Y > dmax.Y &&
		smin.Z <= dmin.Z && smax.Z > dmax.Z
}

// Merge returns the smallest box holding b and o.
func (b Aabb) Merge(o Aabb) Aabb {
	b1, b2 := b.Position, o.Position
	e1, e2 := b.Size.Add(b1), o.Size.Add(b2)
	lo := Vector3{lesser(b1.X, b2.X), lesser(b1.Y, b2.Y), lesser(b1.Z, b2.Z)}
	hi := Vector3{maxf(e1.X, e2.X), maxf(e1.Y, e2.Y), maxf(e1.Z, e2.Z)}
	return Aabb{Position: lo, Size: hi.Sub(lo)}
}

// lesser is a if a < b, else b: the engine's choice when merging boxes.
func lesser(a, b Real) Real {
	if a < b {
		return a
	}
	return b
}

// Intersection returns the box that b and o share, or the empty box when
// they are apart (touching faces give a flat box).
func (b Aabb) Intersection(o Aabb) Aabb {
	smin, smax := b.Position, b.Position.Add(b.Size)
	dmin, dmax := o.Position, o.Position.Add(o.Size)
	var lo, hi Vector3
	for i := 0; i < 3; i++ {
		s0, s1, d0, d1 := smin.component(i), smax.component(i), dmin.component(i), dmax.component(i)
		if s0 > d1 || s1 < d0 {
			return Aabb{}
		}
		lo.setComponent(i, maxf(s0, d0))
		hi.setComponent(i, lesser(s1, d1))
	}
	return Aabb{Position: lo, Size: hi.Sub(lo)}
}

// Grow returns b with every face moved out by by (in, when negative).
func (b Aabb) Grow(by Real) Aabb {
	b.Position = b.Position.Sub(Vector3{by, by, by})
	// The engine adds twice by in double: no overflow to infinity there.
	d := 2 * float64(by)
	b.Size = Vector3{Real(float64(b.Size.X) + d), Real(float64(b.Size.Y) + d), Real(float64(b.Size.Z) + d)}
	return b
}

// Expand returns the smallest box holding b and the point p.
func (b Aabb) Expand(p Vector3) Aabb {
	begin, end := b.Position, b.Position.Add(b.Size)
	for i := 0; i < 3; i++ {
		x := p.component(i)
		if x < begin.component(i) {
			begin.setComponent(i, x)
		}
		if x > end.component(i) {
			end.setComponent(i, x)
		}
	}
	return Aabb{Position: begin, Size: end.Sub(begin)}
}

// Abs returns b with a size that is not negative, covering the same space.
func (b Aabb) Abs() Aabb {
	return Aabb{
		Position: Vector3{b.Position.X + minf(b.Size.X, 0), b.Position.Y + minf(b.Size.Y, 0),
			b.Position.Z + minf(b.Size.Z, 0)},
		Size: b.Size.Abs(),
	}
}

// LongestAxisSize returns the length of b's longest side.
func (b Aabb) LongestAxisSize() Real {
	m := b.Size.X
	if b.Size.Y > m {
		m = b.Size.Y
	}
	if b.Size.Z > m {
		m = b.Size.Z
	}
	return m
}

// ShortestAxisSize returns the length of b's shortest side.
func (b Aabb) ShortestAxisSize() Real {
	m := b.Size.X
	if b.Size.Y < m {
		m = b.Size.Y
	}
	if b.Size.Z < m {
		m = b.Size.Z
	}
	return m
}

// Endpoint returns corner i (0 to 7: bit 2 for x, bit 1 for y, bit 0 for z
// at the far side), or the zero vector for another i.
func (b Aabb) Endpoint(i int) Vector3 {
	if i < 0 || i > 7 {
		return Vector3{}
	}
	p := b.Position
	if i&4 != 0 {
		p.X += b.Size.X
	}
	if i&2 != 0 {
		p.Y += b.Size.Y
	}
	if i&1 != 0 {
		p.Z += b.Size.Z
	}
	return p
}

// IsEqualApprox tells whether position and size are within the engine's
// tolerance of o's.
func (b Aabb) IsEqualApprox(o Aabb) bool {
	return b.Position.IsEqualApprox(o.Position) && b.Size.IsEqualApprox(o.Size)
}

// LongestAxis returns the unit vector of b's longest side (of equal ones,
// the first).
func (b Aabb) LongestAxis() Vector3 {
	return [3]Vector3{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}[b.LongestAxisIndex()]
}

// LongestAxisIndex returns the axis of b's longest side: Vector3AxisX, Y
// or Z (of equal ones, the first).
func (b Aabb) LongestAxisIndex() int {
	axis, m := 0, b.Size.X
	if b.Size.Y > m {
		axis, m = 1, b.Size.Y
	}
	if b.Size.Z > m {
		axis = 2
	}
	return axis
}

// ShortestAxis returns the unit vector of b's shortest side (of equal
// ones, the first).
func (b Aabb) ShortestAxis() Vector3 {
	return [3]Vector3{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}[b.ShortestAxisIndex()]
}

// ShortestAxisIndex returns the axis of b's shortest side (of equal ones,
// the first).
func (b Aabb) ShortestAxisIndex() int {
	axis, m := 0, b.Size.X
	if b.Size.Y < m {
		axis, m = 1, b.Size.Y
	}
	if b.Size.Z < m {
		axis = 2
	}
	return axis
}

// Support returns the corner of b that the engine's get_support gives for
// dir: the one farthest against dir (on each axis the near side where
// dir's component is positive, the far side otherwise).
func (b Aabb) Support(dir Vector3) Vector3 {
	half := b.Size.MulScalar(0.5)
	ofs := b.Position.Add(half)
	pick := func(d, h Real) Real {
		if d > 0 {
			return -h
		}
		return h
	}
	return Vector3{pick(dir.X, half.X), pick(dir.Y, half.Y), pick(dir.Z, half.Z)}.Add(ofs)
}

// IntersectsPlane tells whether p cuts b: some corner strictly on the side
// its normal points to and some not.
func (b Aabb) IntersectsPlane(p Plane) bool {
	over, under := false, false
	for i := 0; i < 8; i++ {
		if p.DistanceTo(b.Endpoint(i)) > 0 {
			over = true
		} else {
			under = true
		}
	}
	return over && under
}

// IntersectsSegment tells whether the segment from from to to meets b, and
// if so where it enters b and the normal of the face it enters by (the
// zero vector when from is inside).
func (b Aabb) IntersectsSegment(from, to Vector3) (clip, normal Vector3, ok bool) {
	lo, hi := Real(0), Real(1)
	axis, sign := 0, Real(0)
	for i := 0; i < 3; i++ {
		f, t := from.component(i), to.component(i)
		begin := b.Position.component(i)
		end := begin + b.Size.component(i)
		var cmin, cmax, csign Real
		length := t - f
		if f < t {
			if f > end || t < begin {
				return Vector3{}, Vector3{}, false
			}
			cmin, cmax, csign = 0, 1, -1
			if f < begin {
				cmin = (begin - f) / length
			}
			if t > end {
				cmax = (end - f) / length
			}
		} else {
			if t > end || f < begin {
				return Vector3{}, Vector3{}, false
			}
			cmin, cmax, csign = 0, 1, 1
			if f > end {
				cmin = (end - f) / length
			}
			if t < begin {
				cmax = (begin - f) / length
			}
		}
		if cmin > lo {
			lo, axis, sign = cmin, i, csign
		}
		if cmax < hi {
			hi = cmax
		}
		if hi < lo {
			return Vector3{}, Vector3{}, false
		}
	}
	normal.setComponent(axis, sign)
	return from.Add(to.Sub(from).MulScalar(lo)), normal, true
}
