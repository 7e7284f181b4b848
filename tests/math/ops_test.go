package mathdiff

import (
	"math/rand"

	gd "quillon.local/binding/gdnative"
)

// op is one operation: its GDScript expression of the arguments a, b, c,
// d, e, the Go function that computes the same, and how the arguments are
// drawn.
type op struct {
	name   string // the Go method, for the report
	gd     string
	fn     any
	args   []gen
	ulps   int  // largest difference allowed, in ulps (default 2)
	scaled bool // ulps of the result's largest component, not each component's
	// outliers is how many cases may differ by more, each listed: inputs
	// where the result turns on a rounding (see illConditioned).
	outliers int
	cases    int // how many cases, when not casesPerOp
}

// illConditioned allows n listed outliers: for interpolations between
// rotations nearly half a turn apart, the result turns on the last bits of
// a cosine near -1 (the way round, or the reciprocal of a sine near 0),
// which an ulp of the C library's acosf or sinf changes.
func (p op) illConditioned(n int) op {
	p.outliers = n
	return p
}

func o(name, expr string, fn any, args ...gen) op {
	return op{name: name, gd: expr, fn: fn, args: args, ulps: 2}
}

// transcendental marks an operation whose sines, cosines or arctangents the
// engine takes from the C library's float functions, which may differ
// from correctly rounded ones by an ulp. Where such a step is followed by a
// cancellation, the difference is an ulp of the value's magnitude, not of
// its smallest component: so it is measured against the largest
// component. Where the angle is then added to or turned back into a
// vector (rotations, interpolations), an ulp of the C library's atan2f or
// acosf can grow to several of the result.
func (p op) transcendental(ulps int) op {
	p.ulps, p.scaled = ulps, true
	return p
}

// segmentMeets is what GDScript's AABB.intersects_segment returns.
func segmentMeets(b gd.Aabb, from, to gd.Vector3) bool {
	_, _, ok := b.IntersectsSegment(from, to)
	return ok
}

// colorFromRGBA32 takes the bits as GDScript's int holds them.
func colorFromRGBA32(bits int) gd.Color { return gd.ColorFromRGBA32(uint32(bits)) }

// constant is an operation of no arguments, run once.
func constant(name, expr string, value any) op {
	p := o(name, expr, func() any { return value })
	p.cases = 1
	return p
}

func colorN(name string, alpha gd.Real) gd.Color {
	c, _ := gd.ColorNamed(name, alpha)
	return c
}

func colorFromHTML(code string) gd.Color {
	c, _ := gd.ColorFromHTML(code)
	return c
}

// HTMLCode draws hexadecimal colour codes of every form the engine reads:
// 3, 4, 6 or 8 digits of either case, with or without '#'.
var HTMLCode gen = func(r *rand.Rand) any {
	const digits = "0123456789abcdefABCDEF"
	code := []byte{}
	if r.Intn(2) == 0 {
		code = append(code, '#')
	}
	for n := []int{3, 4, 6, 8}[r.Intn(4)]; n > 0; n-- {
		code = append(code, digits[r.Intn(len(digits))])
	}
	return string(code)
}

// ColorName draws the engine's colour names, each of them in turn.
var ColorName gen = func() gen {
	names, i := gd.ColorNames(), 0
	return func(r *rand.Rand) any {
		i++
		return names[(i-1)%len(names)]
	}
}()

var ops = []op{
	// Vector2
	o("Vector2.Add", "a + b", gd.Vector2.Add, V2, V2),
	o("Vector2.Sub", "a - b", gd.Vector2.Sub, V2, V2),
	o("Vector2.Mul", "a * b", gd.Vector2.Mul, V2, V2),
	o("Vector2.MulScalar", "a * b", gd.Vector2.MulScalar, V2, R),
	o("Vector2.Div", "a / b", gd.Vector2.Div, V2, V2),
	o("Vector2.DivScalar", "a / b", gd.Vector2.DivScalar, V2, R),
	o("Vector2.Neg", "-a", gd.Vector2.Neg, V2),
	o("Vector2.Dot", "a.dot(b)", gd.Vector2.Dot, V2, V2),
	o("Vector2.Cross", "a.cross(b)", gd.Vector2.Cross, V2, V2),
	o("Vector2.Length", "a.length()", gd.Vector2.Length, V2),
	o("Vector2.LengthSquared", "a.length_squared()", gd.Vector2.LengthSquared, V2),
	o("Vector2.Normalized", "a.normalized()", gd.Vector2.Normalized, V2),
	o("Vector2.IsNormalized", "a.is_normalized()", gd.Vector2.IsNormalized, U2),
	o("Vector2.DistanceTo", "a.distance_to(b)", gd.Vector2.DistanceTo, V2, V2),
	o("Vector2.DistanceSquaredTo", "a.distance_squared_to(b)", gd.Vector2.DistanceSquaredTo, V2, V2),
	o("Vector2.DirectionTo", "a.direction_to(b)", gd.Vector2.DirectionTo, V2, V2),
	o("Vector2.Angle", "a.angle()", gd.Vector2.Angle, V2),
	o("Vector2.AngleTo", "a.angle_to(b)", gd.Vector2.AngleTo, V2, V2),
	o("Vector2.AngleToPoint", "a.angle_to_point(b)", gd.Vector2.AngleToPoint, V2, V2),
	o("Vector2.Aspect", "a.aspect()", gd.Vector2.Aspect, V2),
	o("Vector2.Rotated", "a.rotated(b)", gd.Vector2.Rotated, V2f, A2pi).transcendental(16),
	o("Vector2.LinearInterpolate", "a.linear_interpolate(b, c)", gd.Vector2.LinearInterpolate, V2, V2, W),
	o("Vector2.Slerp", "a.slerp(b, c)", gd.Vector2.Slerp, U2, U2, W).transcendental(16),
	o("Vector2.CubicInterpolate", "a.cubic_interpolate(b, c, d, e)", gd.Vector2.CubicInterpolate, V2m, V2m, V2m, V2m, W),
	o("Vector2.MoveToward", "a.move_toward(b, c)", gd.Vector2.MoveToward, V2f, V2f, F),
	o("Vector2.Clamped", "a.clamped(b)", gd.Vector2.Clamped, V2f, F),
	o("Vector2.Slide", "a.slide(b)", gd.Vector2.Slide, V2, U2),
	o("Vector2.Reflect", "a.reflect(b)", gd.Vector2.Reflect, V2, U2),
	o("Vector2.Bounce", "a.bounce(b)", gd.Vector2.Bounce, V2, U2),
	o("Vector2.Project", "a.project(b)", gd.Vector2.Project, V2, V2),
	o("Vector2.Snapped", "a.snapped(b)", gd.Vector2.Snapped, V2, V2m),
	o("Vector2.Floor", "a.floor()", gd.Vector2.Floor, V2),
	o("Vector2.Ceil", "a.ceil()", gd.Vector2.Ceil, V2),
	o("Vector2.Round", "a.round()", gd.Vector2.Round, V2),
	o("Vector2.Abs", "a.abs()", gd.Vector2.Abs, V2),
	o("Vector2.Sign", "a.sign()", gd.Vector2.Sign, V2),
	o("Vector2.Tangent", "a.tangent()", gd.Vector2.Tangent, V2),
	o("Vector2.Posmod", "a.posmod(b)", gd.Vector2.Posmod, V2, R),
	o("Vector2.Posmodv", "a.posmodv(b)", gd.Vector2.Posmodv, V2, V2),
	o("Vector2.IsEqualApprox", "a.is_equal_approx(b)", gd.Vector2.IsEqualApprox, near(V2)...),
	o("Vector2.Lerp", "lerp(a, b, c)", gd.Vector2.Lerp, V2, V2, W),
	constant("Vector2Zero", "Vector2.ZERO", gd.Vector2Zero),
	constant("Vector2One", "Vector2.ONE", gd.Vector2One),
	constant("Vector2Up", "Vector2.UP", gd.Vector2Up),
	constant("Vector2Down", "Vector2.DOWN", gd.Vector2Down),
	constant("Vector2Left", "Vector2.LEFT", gd.Vector2Left),
	constant("Vector2Right", "Vector2.RIGHT", gd.Vector2Right),
	constant("Vector2Inf", "Vector2.INF", gd.Vector2Inf),
	constant("Vector2AxisX", "Vector2.AXIS_X", gd.Vector2AxisX),
	constant("Vector2AxisY", "Vector2.AXIS_Y", gd.Vector2AxisY),

	// Vector3
	o("Vector3.Add", "a + b", gd.Vector3.Add, V3, V3),
	o("Vector3.Sub", "a - b", gd.Vector3.Sub, V3, V3),
	o("Vector3.Mul", "a * b", gd.Vector3.Mul, V3, V3),
	o("Vector3.MulScalar", "a * b", gd.Vector3.MulScalar, V3, R),
	o("Vector3.Div", "a / b", gd.Vector3.Div, V3, V3),
	o("Vector3.DivScalar", "a / b", gd.Vector3.DivScalar, V3, R),
	o("Vector3.Neg", "-a", gd.Vector3.Neg, V3),
	o("Vector3.Dot", "a.dot(b)", gd.Vector3.Dot, V3, V3),
	o("Vector3.Cross", "a.cross(b)", gd.Vector3.Cross, V3, V3),
	o("Vector3.Length", "a.length()", gd.Vector3.Length, V3),
	o("Vector3.LengthSquared", "a.length_squared()", gd.Vector3.LengthSquared, V3),
	o("Vector3.Normalized", "a.normalized()", gd.Vector3.Normalized, V3),
	o("Vector3.IsNormalized", "a.is_normalized()", gd.Vector3.IsNormalized, U3),
	o("Vector3.Inverse", "a.inverse()", gd.Vector3.Inverse, V3),
	o("Vector3.DistanceTo", "a.distance_to(b)", gd.Vector3.DistanceTo, V3, V3),
	o("Vector3.DistanceSquaredTo", "a.distance_squared_to(b)", gd.Vector3.DistanceSquaredTo, V3, V3),
	o("Vector3.DirectionTo", "a.direction_to(b)", gd.Vector3.DirectionTo, V3, V3),
	o("Vector3.AngleTo", "a.angle_to(b)", gd.Vector3.AngleTo, V3, V3),
	o("Vector3.Rotated", "a.rotated(b, c)", gd.Vector3.Rotated, V3f, U3, A).transcendental(4),
	o("Vector3.LinearInterpolate", "a.linear_interpolate(b, c)", gd.Vector3.LinearInterpolate, V3, V3, W),
	o("Vector3.Slerp", "a.slerp(b, c)", gd.Vector3.Slerp, U3, U3, W).transcendental(8),
	o("Vector3.CubicInterpolate", "a.cubic_interpolate(b, c, d, e)", gd.Vector3.CubicInterpolate, V3m, V3m, V3m, V3m, W),
	o("Vector3.MoveToward", "a.move_toward(b, c)", gd.Vector3.MoveToward, V3f, V3f, F),
	o("Vector3.Slide", "a.slide(b)", gd.Vector3.Slide, V3, U3),
	o("Vector3.Reflect", "a.reflect(b)", gd.Vector3.Reflect, V3, U3),
	o("Vector3.Bounce", "a.bounce(b)", gd.Vector3.Bounce, V3, U3),
	o("Vector3.Project", "a.project(b)", gd.Vector3.Project, V3, V3),
	o("Vector3.Snapped", "a.snapped(b)", gd.Vector3.Snapped, V3, V3m),
	o("Vector3.Floor", "a.floor()", gd.Vector3.Floor, V3),
	o("Vector3.Ceil", "a.ceil()", gd.Vector3.Ceil, V3),
	o("Vector3.Round", "a.round()", gd.Vector3.Round, V3),
	o("Vector3.Abs", "a.abs()", gd.Vector3.Abs, V3),
	o("Vector3.Sign", "a.sign()", gd.Vector3.Sign, V3),
	o("Vector3.Posmod", "a.posmod(b)", gd.Vector3.Posmod, V3, R),
	o("Vector3.Posmodv", "a.posmodv(b)", gd.Vector3.Posmodv, V3, V3),
	o("Vector3.MaxAxis", "a.max_axis()", gd.Vector3.MaxAxis, V3),
	o("Vector3.MinAxis", "a.min_axis()", gd.Vector3.MinAxis, V3),
	o("Vector3.Outer", "a.outer(b)", gd.Vector3.Outer, V3, V3),
	o("Vector3.ToDiagonalMatrix", "a.to_diagonal_matrix()", gd.Vector3.ToDiagonalMatrix, V3),
	o("Vector3.IsEqualApprox", "a.is_equal_approx(b)", gd.Vector3.IsEqualApprox, near(V3)...),
	o("Vector3.Lerp", "lerp(a, b, c)", gd.Vector3.Lerp, V3, V3, W),
	constant("Vector3Zero", "Vector3.ZERO", gd.Vector3Zero),
	constant("Vector3One", "Vector3.ONE", gd.Vector3One),
	constant("Vector3Up", "Vector3.UP", gd.Vector3Up),
	constant("Vector3Down", "Vector3.DOWN", gd.Vector3Down),
	constant("Vector3Left", "Vector3.LEFT", gd.Vector3Left),
	constant("Vector3Right", "Vector3.RIGHT", gd.Vector3Right),
	constant("Vector3Forward", "Vector3.FORWARD", gd.Vector3Forward),
	constant("Vector3Back", "Vector3.BACK", gd.Vector3Back),
	constant("Vector3Inf", "Vector3.INF", gd.Vector3Inf),
	constant("Vector3AxisX", "Vector3.AXIS_X", gd.Vector3AxisX),
	constant("Vector3AxisY", "Vector3.AXIS_Y", gd.Vector3AxisY),
	constant("Vector3AxisZ", "Vector3.AXIS_Z", gd.Vector3AxisZ),

	// Transform2D
	o("NewTransform2D", "Transform2D(a, b)", gd.NewTransform2D, A, V2m),
	o("Transform2D.Xform", "a.xform(b)", gd.Transform2D.Xform, T2, V2),
	o("Transform2D.XformInv", "a.xform_inv(b)", gd.Transform2D.XformInv, T2, V2),
	o("Transform2D.XformRect", "a.xform(b)", gd.Transform2D.XformRect, T2, Rect),
	o("Transform2D.XformInvRect", "a.xform_inv(b)", gd.Transform2D.XformInvRect, T2, Rect),
	o("Transform2D.BasisXform", "a.basis_xform(b)", gd.Transform2D.BasisXform, T2, V2),
	o("Transform2D.BasisXformInv", "a.basis_xform_inv(b)", gd.Transform2D.BasisXformInv, T2, V2),
	o("Transform2D.Mul", "a * b", gd.Transform2D.Mul, T2, T2),
	o("Transform2D.Inverse", "a.inverse()", gd.Transform2D.Inverse, T2),
	o("Transform2D.AffineInverse", "a.affine_inverse()", gd.Transform2D.AffineInverse, T2),
	o("Transform2D.Orthonormalized", "a.orthonormalized()", gd.Transform2D.Orthonormalized, T2),
	o("Transform2D.Rotation", "a.get_rotation()", gd.Transform2D.Rotation, T2),
	o("Transform2D.Scale", "a.get_scale()", gd.Transform2D.Scale, T2),
	o("Transform2D.Rotated", "a.rotated(b)", gd.Transform2D.Rotated, T2, A).transcendental(16),
	o("Transform2D.Scaled", "a.scaled(b)", gd.Transform2D.Scaled, T2, V2m),
	o("Transform2D.Translated", "a.translated(b)", gd.Transform2D.Translated, T2, V2m),
	o("Transform2D.InterpolateWith", "a.interpolate_with(b, c)", gd.Transform2D.InterpolateWith, T2, T2, W).transcendental(16).illConditioned(5),
	constant("Transform2DIdentity", "Transform2D.IDENTITY", gd.Transform2DIdentity),
	constant("Transform2DFlipX", "Transform2D.FLIP_X", gd.Transform2DFlipX),
	constant("Transform2DFlipY", "Transform2D.FLIP_Y", gd.Transform2DFlipY),
	o("Transform2D.IsEqualApprox", "a.is_equal_approx(b)", gd.Transform2D.IsEqualApprox, near(T2)...),

	// Basis
	o("BasisFromAxisAngle", "Basis(a, b)", gd.BasisFromAxisAngle, U3, A).transcendental(4),
	o("BasisFromEuler", "Basis(a)", gd.BasisFromEuler, E3).transcendental(4),
	o("BasisFromQuat", "Basis(a)", gd.BasisFromQuat, Q),
	o("Basis.Mul", "a * b", gd.Basis.Mul, B, B),
	o("Basis.Xform", "a.xform(b)", gd.Basis.Xform, B, V3),
	o("Basis.XformInv", "a.xform_inv(b)", gd.Basis.XformInv, B, V3),
	o("Basis.Tdotx", "a.tdotx(b)", gd.Basis.Tdotx, B, V3),
	o("Basis.Tdoty", "a.tdoty(b)", gd.Basis.Tdoty, B, V3),
	o("Basis.Tdotz", "a.tdotz(b)", gd.Basis.Tdotz, B, V3),
	o("Basis.Determinant", "a.determinant()", gd.Basis.Determinant, B),
	o("Basis.Transposed", "a.transposed()", gd.Basis.Transposed, B),
	o("Basis.Inverse", "a.inverse()", gd.Basis.Inverse, B),
	o("Basis.Orthonormalized", "a.orthonormalized()", gd.Basis.Orthonormalized, B),
	o("Basis.Scale", "a.get_scale()", gd.Basis.Scale, BS),
	o("Basis.Scaled", "a.scaled(b)", gd.Basis.Scaled, B, V3m),
	o("Basis.Rotated", "a.rotated(b, c)", gd.Basis.Rotated, B, U3, A).transcendental(4),
	o("Basis.Euler", "a.get_euler()", gd.Basis.Euler, BR).transcendental(4),
	o("Basis.Quat", "Quat(a)", gd.Basis.Quat, BR),
	o("Basis.RotationQuat", "a.get_rotation_quat()", gd.Basis.RotationQuat, BS),
	o("Basis.Slerp", "a.slerp(b, c)", gd.Basis.Slerp, BR, BR, W).transcendental(8),
	o("NewBasisFromColumns", "Basis(a, b, c)", gd.NewBasisFromColumns, V3, V3, V3),
	o("Basis.Column", "[a.x, a.y, a.z][b]", gd.Basis.Column, B, I3),
	o("Basis.OrthogonalIndex", "a.get_orthogonal_index()", gd.Basis.OrthogonalIndex, BQ),
	constant("BasisIdentity", "Basis.IDENTITY", gd.BasisIdentity),
	constant("BasisFlipX", "Basis.FLIP_X", gd.BasisFlipX),
	constant("BasisFlipY", "Basis.FLIP_Y", gd.BasisFlipY),
	constant("BasisFlipZ", "Basis.FLIP_Z", gd.BasisFlipZ),
	o("Basis.IsEqualApprox", "Transform(a, Vector3()).is_equal_approx(Transform(b, Vector3()))", gd.Basis.IsEqualApprox, near(B)...),

	// Quat
	o("QuatFromAxisAngle", "Quat(a, b)", gd.QuatFromAxisAngle, U3n, A),
	o("QuatFromEuler", "Quat(a)", gd.QuatFromEuler, E3).transcendental(4),
	o("Quat.Add", "a + b", gd.Quat.Add, Q, Q),
	o("Quat.Sub", "a - b", gd.Quat.Sub, Q, Q),
	o("Quat.Neg", "-a", gd.Quat.Neg, Q),
	o("Quat.MulScalar", "a * b", gd.Quat.MulScalar, Q, R),
	o("Quat.DivScalar", "a / b", gd.Quat.DivScalar, Q, NZ),
	o("Quat.Mul", "a * b", gd.Quat.Mul, Q, Q),
	o("Quat.Dot", "a.dot(b)", gd.Quat.Dot, Q, Q),
	o("Quat.Length", "a.length()", gd.Quat.Length, Q),
	o("Quat.LengthSquared", "a.length_squared()", gd.Quat.LengthSquared, Q),
	o("Quat.Normalized", "a.normalized()", gd.Quat.Normalized, Q),
	o("Quat.IsNormalized", "a.is_normalized()", gd.Quat.IsNormalized, QU),
	o("Quat.Inverse", "a.inverse()", gd.Quat.Inverse, QU),
	o("Quat.Xform", "a.xform(b)", gd.Quat.Xform, QU, V3),
	o("Quat.Euler", "a.get_euler()", gd.Quat.Euler, QU).transcendental(4),
	o("Quat.Slerp", "a.slerp(b, c)", gd.Quat.Slerp, QU, QU, W).transcendental(4),
	o("Quat.Slerpni", "a.slerpni(b, c)", gd.Quat.Slerpni, QU, QU, W).transcendental(16).illConditioned(5),
	constant("QuatIdentity", "Quat.IDENTITY", gd.QuatIdentity),
	o("Quat.CubicSlerp", "a.cubic_slerp(b, c, d, e)", gd.Quat.CubicSlerp, QU, QU, QU, QU, W).transcendental(16).illConditioned(5),
	o("Quat.IsEqualApprox", "a.is_equal_approx(b)", gd.Quat.IsEqualApprox, near(Q)...),

	// Color
	o("Color.Add", "a + b", gd.Color.Add, C, C),
	o("Color.Sub", "a - b", gd.Color.Sub, C, C),
	o("Color.Mul", "a * b", gd.Color.Mul, C, C),
	o("Color.MulScalar", "a * b", gd.Color.MulScalar, C, R),
	o("Color.Div", "a / b", gd.Color.Div, C, C),
	o("Color.DivScalar", "a / b", gd.Color.DivScalar, C, R),
	o("Color.Neg", "-a", gd.Color.Neg, C),
	o("Color.Inverted", "a.inverted()", gd.Color.Inverted, C),
	o("Color.Contrasted", "a.contrasted()", gd.Color.Contrasted, C),
	o("Color.LinearInterpolate", "a.linear_interpolate(b, c)", gd.Color.LinearInterpolate, C, C, W),
	o("Color.Blend", "a.blend(b)", gd.Color.Blend, C, C),
	o("Color.Darkened", "a.darkened(b)", gd.Color.Darkened, C, CU),
	o("Color.Lightened", "a.lightened(b)", gd.Color.Lightened, C, CU),
	o("Color.Gray", "a.gray()", gd.Color.Gray, C),
	o("Color.H", "a.h", gd.Color.H, C),
	o("Color.S", "a.s", gd.Color.S, C),
	o("Color.V", "a.v", gd.Color.V, C),
	o("ColorFromHSV", "Color().from_hsv(a, b, c, d)", gd.ColorFromHSV, CU, CU, CU, CU),
	o("Color.ToRGBA32", "a.to_rgba32()", gd.Color.ToRGBA32, C),
	o("Color.ToARGB32", "a.to_argb32()", gd.Color.ToARGB32, C),
	o("Color.ToABGR32", "a.to_abgr32()", gd.Color.ToABGR32, C),
	o("Color.ToHTML", "a.to_html(b)", gd.Color.ToHTML, C, Bool),
	o("ColorNamed", "ColorN(a, b)", colorN, ColorName, CU),
	o("ColorFromHTML", "Color(a)", colorFromHTML, HTMLCode),
	o("Color.Lerp", "lerp(a, b, c)", gd.Color.Lerp, C, C, W),
	o("Color8", "Color8(a, b, c, d)", gd.Color8, I256, I256, I256, I256),
	o("ColorFromRGBA32", "Color(a)", colorFromRGBA32, I32),
	o("Color.R8", "a.r8", gd.Color.R8, C),
	o("Color.G8", "a.g8", gd.Color.G8, C),
	o("Color.B8", "a.b8", gd.Color.B8, C),
	o("Color.A8", "a.a8", gd.Color.A8, C),
	o("Color.ToRGBA64", "a.to_rgba64()", gd.Color.ToRGBA64, C),
	o("Color.ToARGB64", "a.to_argb64()", gd.Color.ToARGB64, C),
	o("Color.ToABGR64", "a.to_abgr64()", gd.Color.ToABGR64, C),
	o("Color.IsEqualApprox", "a.is_equal_approx(b)", gd.Color.IsEqualApprox, near(C)...),

	// Rect2
	o("Rect2.End", "a.end", gd.Rect2.End, Rect),
	o("Rect2.Area", "a.get_area()", gd.Rect2.Area, Rect),
	o("Rect2.HasNoArea", "a.has_no_area()", gd.Rect2.HasNoArea, Rect),
	o("Rect2.HasPoint", "a.has_point(b)", gd.Rect2.HasPoint, Rect, P2),
	o("Rect2.Intersects", "a.intersects(b)", gd.Rect2.Intersects, Rect, Rect),
	o("Rect2.IntersectsWithBorders", "a.intersects(b, true)", gd.Rect2.IntersectsWithBorders, Rect, Rect),
	o("Rect2.Encloses", "a.encloses(b)", gd.Rect2.Encloses, Rect, Rect),
	o("Rect2.Merge", "a.merge(b)", gd.Rect2.Merge, Rect, Rect),
	o("Rect2.Clip", "a.clip(b)", gd.Rect2.Clip, Rect, Rect),
	o("Rect2.Grow", "a.grow(b)", gd.Rect2.Grow, Rect, M),
	o("Rect2.GrowIndividual", "a.grow_individual(b, c, d, e)", gd.Rect2.GrowIndividual, Rect, M, M, M, M),
	o("Rect2.GrowMargin", "a.grow_margin(b, c)", gd.Rect2.GrowMargin, Rect, I5, M),
	o("Rect2.Expand", "a.expand(b)", gd.Rect2.Expand, Rect, P2),
	o("Rect2.Abs", "a.abs()", gd.Rect2.Abs, Rect),
	o("Rect2.IsEqualApprox", "a.is_equal_approx(b)", gd.Rect2.IsEqualApprox, near(Rect)...),

	// AABB
	o("Aabb.End", "a.end", gd.Aabb.End, Box),
	o("Aabb.Volume", "a.get_area()", gd.Aabb.Volume, Box),
	o("Aabb.HasNoArea", "a.has_no_area()", gd.Aabb.HasNoArea, Box),
	o("Aabb.HasNoSurface", "a.has_no_surface()", gd.Aabb.HasNoSurface, Box),
	o("Aabb.HasPoint", "a.has_point(b)", gd.Aabb.HasPoint, Box, P3),
	o("Aabb.Intersects", "a.intersects(b)", gd.Aabb.Intersects, Box, Box),
	o("Aabb.Encloses", "a.encloses(b)", gd.Aabb.Encloses, Box, Box),
	o("Aabb.Merge", "a.merge(b)", gd.Aabb.Merge, Box, Box),
	o("Aabb.Intersection", "a.intersection(b)", gd.Aabb.Intersection, Box, Box),
	o("Aabb.Grow", "a.grow(b)", gd.Aabb.Grow, Box, R),
	o("Aabb.Expand", "a.expand(b)", gd.Aabb.Expand, Box, P3),
	o("Aabb.Abs", "a.abs()", gd.Aabb.Abs, Box),
	o("Aabb.LongestAxisSize", "a.get_longest_axis_size()", gd.Aabb.LongestAxisSize, Box),
	o("Aabb.ShortestAxisSize", "a.get_shortest_axis_size()", gd.Aabb.ShortestAxisSize, Box),
	o("Aabb.Endpoint", "a.get_endpoint(b)", gd.Aabb.Endpoint, Box, I8),
	o("Aabb.LongestAxis", "a.get_longest_axis()", gd.Aabb.LongestAxis, Box),
	o("Aabb.LongestAxisIndex", "a.get_longest_axis_index()", gd.Aabb.LongestAxisIndex, Box),
	o("Aabb.ShortestAxis", "a.get_shortest_axis()", gd.Aabb.ShortestAxis, Box),
	o("Aabb.ShortestAxisIndex", "a.get_shortest_axis_index()", gd.Aabb.ShortestAxisIndex, Box),
	o("Aabb.Support", "a.get_support(b)", gd.Aabb.Support, Box, V3m),
	o("Aabb.IntersectsPlane", "a.intersects_plane(b)", gd.Aabb.IntersectsPlane, Box, Pl),
	o("Aabb.IntersectsSegment", "a.intersects_segment(b, c)", segmentMeets, Box, P3, P3),
	o("Aabb.IsEqualApprox", "a.is_equal_approx(b)", gd.Aabb.IsEqualApprox, near(Box)...),

	// Plane
	o("NewPlaneFromPoints", "Plane(a, b, c)", gd.NewPlaneFromPoints, V3m, V3m, V3m),
	o("Plane.Normalized", "a.normalized()", gd.Plane.Normalized, Pl),
	o("Plane.Neg", "-a", gd.Plane.Neg, Pl),
	o("Plane.Center", "a.center()", gd.Plane.Center, Pl),
	o("Plane.AnyPoint", "a.get_any_point()", gd.Plane.AnyPoint, Pl),
	constant("PlaneYZ", "Plane.PLANE_YZ", gd.PlaneYZ),
	constant("PlaneXZ", "Plane.PLANE_XZ", gd.PlaneXZ),
	constant("PlaneXY", "Plane.PLANE_XY", gd.PlaneXY),
	o("Plane.DistanceTo", "a.distance_to(b)", gd.Plane.DistanceTo, Pl, V3),
	o("Plane.IsPointOver", "a.is_point_over(b)", gd.Plane.IsPointOver, Pl, V3m),
	o("Plane.HasPoint", "a.has_point(b, c)", gd.Plane.HasPoint, Pl, V3m, W),
	o("Plane.Project", "a.project(b)", gd.Plane.Project, Pl, V3),
	o("Plane.Intersect3", "a.intersect_3(b, c)", gd.Plane.Intersect3, Pl, Pl, Pl),
	o("Plane.IntersectsRay", "a.intersects_ray(b, c)", gd.Plane.IntersectsRay, Pl, V3m, V3m),
	o("Plane.IntersectsSegment", "a.intersects_segment(b, c)", gd.Plane.IntersectsSegment, Pl, V3m, V3m),
	o("Plane.IsEqualApprox", "a.is_equal_approx(b)", gd.Plane.IsEqualApprox, near(Pl)...),

	// Transform
	o("Transform.Xform", "a.xform(b)", gd.Transform.Xform, Tr, V3),
	o("Transform.XformInv", "a.xform_inv(b)", gd.Transform.XformInv, Tr, V3),
	o("Transform.XformAabb", "a.xform(b)", gd.Transform.XformAabb, Tr, Box),
	o("Transform.Mul", "a * b", gd.Transform.Mul, Tr, Tr),
	o("Transform.Inverse", "a.inverse()", gd.Transform.Inverse, Tr),
	o("Transform.AffineInverse", "a.affine_inverse()", gd.Transform.AffineInverse, Tr),
	o("Transform.Orthonormalized", "a.orthonormalized()", gd.Transform.Orthonormalized, Tr),
	o("Transform.Rotated", "a.rotated(b, c)", gd.Transform.Rotated, Tr, U3, A).transcendental(4),
	o("Transform.Scaled", "a.scaled(b)", gd.Transform.Scaled, Tr, V3m),
	o("Transform.Translated", "a.translated(b)", gd.Transform.Translated, Tr, V3m),
	o("Transform.LookingAt", "a.looking_at(b, c)", gd.Transform.LookingAt, Tr, V3m, U3),
	o("Transform.InterpolateWith", "a.interpolate_with(b, c)", gd.Transform.InterpolateWith, Tr, Tr, W).transcendental(8),
	constant("TransformIdentity", "Transform.IDENTITY", gd.TransformIdentity),
	constant("TransformFlipX", "Transform.FLIP_X", gd.TransformFlipX),
	constant("TransformFlipY", "Transform.FLIP_Y", gd.TransformFlipY),
	constant("TransformFlipZ", "Transform.FLIP_Z", gd.TransformFlipZ),
	o("Transform.IsEqualApprox", "a.is_equal_approx(b)", gd.Transform.IsEqualApprox, near(Tr)...),
}
