package gdnative

// The 2D rectangle's operations, as the engine computes them in 32-bit
// reals. A rectangle spans Position (included) to Position+Size (excluded);
// most operations expect a size that is not negative (see Abs).

// End returns the corner opposite Position: Position + Size.
func (r Rect2) End() Vector2 { return r.Position.Add(r.Size) }

// Area returns the area of r.
func (r Rect2) Area() Real { return r.Size.X * r.Size.Y }

// HasNoArea tells whether r is empty: a side not greater than zero.
func (r Rect2) HasNoArea() bool { return r.Size.X <= 0 || r.Size.Y <= 0 }

// HasPoint tells whether p lies in r: the start edges included, the end
// edges not.
func (r Rect2) HasPoint(p Vector2) bool {
	return !(p.X < r.Position.X || p.Y < r.Position.Y ||
		p.X >= r.Position.X+r.Size.X || p.Y >= r.Position.Y+r.Size.Y)
}

// Intersects tells whether r and b overlap; touching edges do not.
func (r Rect2) Intersects(b Rect2) bool {
	return !(r.Position.X >= b.Position.X+b.Size.X || r.Position.X+r.Size.X <= b.Position.X ||
		r.Position.Y >= b.Position.Y+b.Size.Y || r.Position.Y+r.Size.Y <= b.Position.Y)
}

// IntersectsWithBorders tells whether r and b overlap or touch: GDScript's
// intersects(b, true).
func (r Rect2) IntersectsWithBorders(b Rect2) bool {
	return !(r.Position.X > b.Position.X+b.Size.X || r.Position.X+r.Size.X < b.Position.X ||
		r.Position.Y > b.Position.Y+b.Size.Y || r.Position.Y+r.Size.Y < b.Position.Y)
}

// Encloses tells whether b lies wholly in r.
func (r Rect2) Encloses(b Rect2) bool {
	return b.Position.X >= r.Position.X && b.Position.Y >= r.Position.Y &&
		b.Position.X+b.Size.X <= r.Position.X+r.Size.X &&
		b.Position.Y+b.Size.Y <= r.Position.Y+r.Size.Y
}

// Merge returns the smallest rectangle holding r and b.
func (r Rect2) Merge(b Rect2) Rect2 {
	var n Rect2
	n.Position.X = minf(b.Position.X, r.Position.X)
	n.Position.Y = minf(b.Position.Y, r.Position.Y)
	n.Size.X = maxf(b.Position.X+b.Size.X, r.Position.X+r.Size.X)
	n.Size.Y = maxf(b.Position.Y+b.Size.Y, r.Position.Y+r.Size.Y)
	n.Size = n.Size.Sub(n.Position)
	return n
}

// Clip returns the part of b inside r: the intersection of the two, or the
// empty rectangle when they do not overlap.
func (r Rect2) Clip(b Rect2) Rect2 {
	if !r.Intersects(b) {
		return Rect2{}
	}
	n := b
	n.Position.X = maxf(b.Position.X, r.Position.X)
	n.Position.Y = maxf(b.Position.Y, r.Position.Y)
	bEnd, rEnd := b.Position.Add(b.Size), r.Position.Add(r.Size)
	n.Size.X = minf(bEnd.X, rEnd.X) - n.Position.X
	n.Size.Y = minf(bEnd.Y, rEnd.Y) - n.Position.Y
	return n
}

// Grow returns r with every side moved out by by (in, when negative).
func (r Rect2) Grow(by Real) Rect2 {
	r.Position.X -= by
	r.Position.Y -= by
	r.Size.X += by * 2
	r.Size.Y += by * 2
	return r
}

// GrowIndividual returns r with each side moved out by its own amount.
func (r Rect2) GrowIndividual(left, top, right, bottom Real) Rect2 {
	r.Position.X -= left
	r.Position.Y -= top
	r.Size.X += left + right
	r.Size.Y += top + bottom
	return r
}

// The sides of a rectangle, as GrowMargin takes them (the engine's Margin).
const (
	// MarginLeft is the left side.
	MarginLeft = 0
	// MarginTop is the top side.
	MarginTop = 1
	// MarginRight is the right side.
	MarginRight = 2
	// MarginBottom is the bottom side.
	MarginBottom = 3
)

// GrowMargin returns r with one side (MarginLeft, MarginTop, MarginRight or
// MarginBottom) moved out by by.
func (r Rect2) GrowMargin(margin int, by Real) Rect2 {
	var g [4]Real
	if margin >= 0 && margin < 4 {
		g[margin] = by
	}
	return r.GrowIndividual(g[0], g[1], g[2], g[3])
}

// Expand returns the smallest rectangle holding r and the point p.
func (r Rect2) Expand(p Vector2) Rect2 {
	begin, end := r.Position, r.Position.Add(r.Size)
	if p.X < begin.X {
		begin.X = p.X
	}
	if p.Y < begin.Y {
		begin.Y = p.Y
	}
	if p.X > end.X {
		end.X = p.X
	}
	if p.Y > end.Y {
		end.Y = p.Y
	}
	return Rect2{Position: begin, Size: end.Sub(begin)}
}

// Abs returns r with a size that is not negative, covering the same area.
func (r Rect2) Abs() Rect2 {
	return Rect2{
		Position: Vector2{r.Position.X + minf(r.Size.X, 0), r.Position.Y + minf(r.Size.Y, 0)},
		Size:     r.Size.Abs(),
	}
}

// IsEqualApprox tells whether position and size are within the engine's
// tolerance of b's.
func (r Rect2) IsEqualApprox(b Rect2) bool {
	return r.Position.IsEqualApprox(b.Position) && r.Size.IsEqualApprox(b.Size)
}
