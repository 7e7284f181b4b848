package dodge

import (
	"math"

	"quillon.local/binding/gdnative"
)

// The vector arithmetic the game needs. These stand in for the methods of
// gdnative.Vector2 (Add, Mul, Length, Normalized, Rotated, Angle) and go
// once the binding has them.

func vec(x, y float64) gdnative.Vector2 {
	return gdnative.Vector2{X: gdnative.Real(x), Y: gdnative.Real(y)}
}

func add(a, b gdnative.Vector2) gdnative.Vector2 { return gdnative.Vector2{X: a.X + b.X, Y: a.Y + b.Y} }

func scale(v gdnative.Vector2, k float64) gdnative.Vector2 {
	return gdnative.Vector2{X: v.X * gdnative.Real(k), Y: v.Y * gdnative.Real(k)}
}

func length(v gdnative.Vector2) float64 {
	x, y := float64(v.X), float64(v.Y)
	return math.Sqrt(x*x + y*y)
}

func normalized(v gdnative.Vector2) gdnative.Vector2 {
	if l := length(v); l > 0 {
		return scale(v, 1/l)
	}
	return v
}

func rotated(v gdnative.Vector2, radians float64) gdnative.Vector2 {
	s, c := math.Sincos(radians)
	x, y := float64(v.X), float64(v.Y)
	return vec(x*c-y*s, x*s+y*c)
}

func clamp(x, lo, hi gdnative.Real) gdnative.Real { return max(lo, min(x, hi)) }
