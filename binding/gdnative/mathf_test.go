package gdnative

import (
	"math"
	"testing"
)

// sincos against the standard library, across quarter turns both ways and
// beyond the range of its series, where it hands over to math.Sincos.
func TestSincos(t *testing.T) {
	for _, x := range []float64{0, math.Copysign(0, -1), 1e-30, 0.5, -0.5, math.Pi / 4, math.Pi / 2,
		-math.Pi / 2, 3, -3, math.Pi, 2 * math.Pi, 100, -100, 9999, -9999, 1e4, 1e6, -1e30} {
		for _, dx := range []float64{0, 1e-9, -1e-9, 0.3, -0.3} {
			x := x + dx
			s, c := sincos(x)
			if ws, wc := math.Sin(x), math.Cos(x); math.Abs(s-ws) > 3e-9 || math.Abs(c-wc) > 3e-9 {
				t.Errorf("sincos(%g) = %g, %g; want %g, %g", x, s, c, ws, wc)
			}
		}
	}
	for _, x := range []float64{math.NaN(), math.Inf(1), math.Inf(-1)} {
		if s, c := sincos(x); !math.IsNaN(s) || !math.IsNaN(c) {
			t.Errorf("sincos(%g) = %g, %g; want NaN, NaN", x, s, c)
		}
	}
}
