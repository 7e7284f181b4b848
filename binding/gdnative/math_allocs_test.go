package gdnative

import "testing"

// The math methods allocate nothing: a game calls them every frame. One
// operation of each kind per type, the heavier ones included (slerps,
// inverses, Euler angles, the segment test), and the name lookup.
func TestMathAllocatesNothing(t *testing.T) {
	v2, w2 := Vector2{3, -4}, Vector2{0.5, 2}
	v3, w3 := Vector3{1, 2, -3}, Vector3{-0.5, 4, 1}
	q := QuatFromEuler(Vector3{0.3, -1.1, 2})
	b := BasisFromEuler(Vector3{0.2, 0.7, -0.4}).Scaled(Vector3{1, 2, 3})
	x2 := NewTransform2D(0.7, v2)
	x3 := Transform{Basis: b, Origin: v3}
	r := Rect2{Position: v2, Size: w2}
	box := Aabb{Position: v3, Size: Vector3{1, 2, 3}}
	p := NewPlaneFromPoints(v3, w3, Vector3{2, 0, 1})
	c := Color{0.2, 0.6, 0.9, 1}
	var sink struct {
		v2 Vector2
		v3 Vector3
		q  Quat
		b  Basis
		x2 Transform2D
		x3 Transform
		r  Rect2
		a  Aabb
		c  Color
		f  Real
		ok bool
	}
	for _, tc := range []struct {
		name string
		run  func()
	}{
		{"Vector2", func() {
			sink.v2 = v2.Normalized().Rotated(0.4).Slerp(w2.Normalized(), 0.3).CubicInterpolate(w2, v2, w2, 0.6)
			sink.f = v2.AngleTo(w2) + v2.DistanceTo(w2)
		}},
		{"Vector3", func() {
			sink.v3 = v3.Rotated(w3.Normalized(), 0.5).Slerp(w3.Normalized(), 0.2).MoveToward(w3, 0.1).Snapped(Vector3{0.25, 0.5, 1})
			sink.b = v3.Outer(w3)
		}},
		{"Quat", func() { sink.q = q.Slerp(q.Inverse(), 0.4).CubicSlerp(q, q, q, 0.5); sink.v3 = q.Euler() }},
		{"Basis", func() {
			sink.b = b.Inverse().Orthonormalized().Slerp(BasisIdentity, 0.5)
			sink.q, sink.v3 = b.RotationQuat(), b.Euler()
		}},
		{"Transform2D", func() { sink.x2 = x2.AffineInverse().InterpolateWith(x2, 0.5); sink.r = x2.XformRect(r) }},
		{"Transform", func() {
			sink.x3 = x3.AffineInverse().LookingAt(w3, Vector3Up).InterpolateWith(x3, 0.3)
			sink.a = x3.XformAabb(box)
		}},
		{"Rect2", func() { sink.r = r.Merge(r.Grow(1)).Clip(r).Expand(w2); sink.ok = r.Intersects(sink.r) }},
		{"Aabb", func() {
			sink.a = box.Merge(box.Grow(1)).Intersection(box).Expand(w3)
			sink.v3, _, sink.ok = box.IntersectsSegment(v3.MulScalar(-10), w3.MulScalar(10))
		}},
		{"Plane", func() { sink.v3, sink.ok = p.Intersect3(PlaneXY, PlaneYZ); sink.f = p.Normalized().DistanceTo(w3) }},
		{"Color", func() {
			sink.c = ColorFromHSV(c.H(), c.S(), c.V(), 1).Blend(c.Darkened(0.2)).Contrasted()
			sink.c, sink.ok = ColorNamed("aliceblue", 0.5)
			sink.c, sink.ok = ColorFromHTML("#80ff8000")
		}},
	} {
		if n := testing.AllocsPerRun(100, tc.run); n != 0 {
			t.Errorf("%s: %v allocations per run, want 0", tc.name, n)
		}
	}
}
