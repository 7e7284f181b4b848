package gdnative

import (
	"math"
	"sort"
	"strings"
)

// The colour's operations, as the engine computes them in 32-bit reals.
// Add, Sub, Mul and Div work on all four components, alpha included.

// ColorNamed returns the engine's colour of name (as GDScript's ColorN
// takes it: lowercase, no spaces, such as "aliceblue") with its alpha, and
// false for a name the engine does not know.
func ColorNamed(name string, alpha Real) (Color, bool) {
	c, ok := colorNames[name]
	if !ok {
		return Color{}, false
	}
	r := *c
	r.A = alpha
	return r, true
}

// ColorNames returns the names that ColorNamed knows, sorted.
func ColorNames() []string {
	names := make([]string, 0, len(colorNames))
	for n := range colorNames {
		names = append(names, n)
	}
	sort.Strings(names)
	return names
}

// ColorFromHTML returns the colour of a hexadecimal code, as GDScript's
// Color(String) reads it: "rrggbb" or "aarrggbb", either case, with or
// without a leading '#', or a short form of 3 or 4 digits ("rgb",
// "argb") in which each digit stands for two. It returns opaque black and
// false for any other text (the engine gives that colour too, with an
// error, and gives it silently for the empty text).
func ColorFromHTML(code string) (Color, bool) {
	black := Color{0, 0, 0, 1}
	digits := strings.TrimPrefix(code, "#")
	var bytes [4]int
	n := 0
	switch len(digits) {
	case 3, 4:
		for i := 0; i < len(digits); i++ {
			d := hexDigit(digits[i])
			if d < 0 {
				return black, false
			}
			bytes[n], n = d*17, n+1
		}
	case 6, 8:
		for i := 0; i < len(digits); i += 2 {
			hi, lo := hexDigit(digits[i]), hexDigit(digits[i+1])
			if hi < 0 || lo < 0 {
				return black, false
			}
			bytes[n], n = hi*16+lo, n+1
		}
	default:
		return black, false
	}
	if n == 3 {
		return Color8(bytes[0], bytes[1], bytes[2], 255), true
	}
	return Color8(bytes[1], bytes[2], bytes[3], bytes[0]), true
}

// hexDigit is the value of one hexadecimal digit, or -1.
func hexDigit(c byte) int {
	switch {
	case '0' <= c && c <= '9':
		return int(c - '0')
	case 'a' <= c && c <= 'f':
		return int(c-'a') + 10
	case 'A' <= c && c <= 'F':
		return int(c-'A') + 10
	}
	return -1
}

// Color8 returns the colour of 8-bit components (0 to 255), as
// GDScript's Color8 does: each divided by 255.
func Color8(r, g, b, a int) Color {
	f := func(x int) Real { return Real(float64(x) / 255.0) }
	return Color{f(r), f(g), f(b), f(a)}
}

// ColorFromRGBA32 returns the colour of 32 packed bits, red in the top
// byte, as GDScript's Color(int) does.
func ColorFromRGBA32(rgba uint32) Color {
	f := func(shift uint) Real { return Real(float64(rgba>>shift&0xff) / 255.0) }
	return Color{f(24), f(16), f(8), f(0)}
}

// R8 returns red scaled to 0-255 and rounded (GDScript's r8).
func (c Color) R8() int { return channelInt(c.R) }

// G8 returns green scaled to 0-255 and rounded (GDScript's g8).
func (c Color) G8() int { return channelInt(c.G) }

// B8 returns blue scaled to 0-255 and rounded (GDScript's b8).
func (c Color) B8() int { return channelInt(c.B) }

// A8 returns alpha scaled to 0-255 and rounded (GDScript's a8).
func (c Color) A8() int { return channelInt(c.A) }

// channelInt scales in double as the engine does; NaN and values out of
// an int32's range give its lowest value, as the engine's conversion does.
func channelInt(x Real) int {
	v := math.Round(float64(x) * 255.0)
	if !(v > -2147483649 && v < 2147483648) {
		return math.MinInt32
	}
	return int(v)
}

// Add returns c + b, component by component.
func (c Color) Add(b Color) Color { return Color{c.R + b.R, c.G + b.G, c.B + b.B, c.A + b.A} }

// Sub returns c - b, component by component.
func (c Color) Sub(b Color) Color { return Color{c.R - b.R, c.G - b.G, c.B - b.B, c.A - b.A} }

// Mul returns c and b multiplied component by component.
func (c Color) Mul(b Color) Color { return Color{c.R * b.R, c.G * b.G, c.B * b.B, c.A * b.A} }

// MulScalar returns c with every component multiplied by s.
func (c Color) MulScalar(s Real) Color { return Color{c.R * s, c.G * s, c.B * s, c.A * s} }

// Div returns c divided by b component by component.
func (c Color) Div(b Color) Color { return Color{c.R / b.R, c.G / b.G, c.B / b.B, c.A / b.A} }

// DivScalar returns c with every component divided by s.
func (c Color) DivScalar(s Real) Color { return Color{c.R / s, c.G / s, c.B / s, c.A / s} }

// Neg returns 1 less each component, alpha included (GDScript's -c).
func (c Color) Neg() Color { return Color{1 - c.R, 1 - c.G, 1 - c.B, 1 - c.A} }

// Inverted returns c with red, green and blue inverted (1 less each),
// alpha kept.
func (c Color) Inverted() Color { return Color{1 - c.R, 1 - c.G, 1 - c.B, c.A} }

// Contrasted returns c with red, green and blue moved half way round the
// colour wheel of each: (x + 0.5) modulo 1, computed in double as the
// engine does.
func (c Color) Contrasted() Color {
	f := func(x Real) Real { return Real(math.Mod(float64(x)+0.5, 1.0)) }
	return Color{f(c.R), f(c.G), f(c.B), c.A}
}

// LinearInterpolate returns the colour at weight t from c (0) to b (1),
// alpha included.
func (c Color) LinearInterpolate(b Color, t Real) Color {
	return Color{c.R + t*(b.R-c.R), c.G + t*(b.G-c.G), c.B + t*(b.B-c.B), c.A + t*(b.A-c.A)}
}

// Lerp is LinearInterpolate, as GDScript's lerp does it for colours.
func (c Color) Lerp(b Color, t Real) Color { return c.LinearInterpolate(b, t) }

// Blend returns over drawn on c by its alpha. Two fully transparent
// colours give transparent black.
func (c Color) Blend(over Color) Color {
	sa := 1 - over.A
	a := c.A*sa + over.A
	if a == 0 {
		return Color{}
	}
	return Color{
		(c.R*c.A*sa + over.R*over.A) / a,
		(c.G*c.A*sa + over.G*over.A) / a,
		(c.B*c.A*sa + over.B*over.A) / a,
		a,
	}
}

// Darkened returns c with red, green and blue moved towards black by the
// fraction amount.
func (c Color) Darkened(amount Real) Color {
	k := 1 - amount
	return Color{c.R * k, c.G * k, c.B * k, c.A}
}

// Lightened returns c with red, green and blue moved towards white by the
// fraction amount.
func (c Color) Lightened(amount Real) Color {
	return Color{c.R + (1-c.R)*amount, c.G + (1-c.G)*amount, c.B + (1-c.B)*amount, c.A}
}

// Gray returns the mean of red, green and blue.
func (c Color) Gray() Real { return (c.R + c.G + c.B) / 3 }

// H returns the hue of c, from 0 to 1.
func (c Color) H() Real {
	lo := minf(minf(c.R, c.G), c.B)
	hi := maxf(maxf(c.R, c.G), c.B)
	delta := hi - lo
	if delta == 0 {
		return 0
	}
	var h Real
	switch hi {
	case c.R:
		h = (c.G - c.B) / delta
	case c.G:
		h = 2 + (c.B-c.R)/delta
	default:
		h = 4 + (c.R-c.G)/delta
	}
	h /= 6
	if h < 0 {
		h++
	}
	return h
}

// S returns the saturation of c, from 0 to 1.
func (c Color) S() Real {
	lo := minf(minf(c.R, c.G), c.B)
	hi := maxf(maxf(c.R, c.G), c.B)
	if hi == 0 {
		return 0
	}
	return (hi - lo) / hi
}

// V returns the value (brightness) of c: its largest of red, green and
// blue.
func (c Color) V() Real { return maxf(maxf(c.R, c.G), c.B) }

// ColorFromHSV returns the colour of hue h (0 to 1, wrapping), saturation s
// and value v, with alpha a.
func ColorFromHSV(h, s, v, a Real) Color {
	h = fmodf(h*360, 360)
	if h < 0 {
		h += 360
	}
	h6 := h / 60
	chroma := v * s
	x := chroma * (1 - absf(fmodf(h6, 2)-1))
	var r, g, b Real
	switch toInt32(h6) {
	case 0:
		r, g = chroma, x
	case 1:
		r, g = x, chroma
	case 2:
		g, b = chroma, x
	case 3:
		g, b = x, chroma
	case 4:
		r, b = x, chroma
	case 5:
		r, b = chroma, x
	}
	m := v - chroma
	return Color{m + r, m + g, m + b, a}
}

// toInt32 converts as the engine's machine code does: truncating, with
// NaN and values out of range giving the lowest int32.
func toInt32(x Real) int32 {
	if !(x > -2147483649 && x < 2147483648) {
		return math.MinInt32
	}
	return int32(x)
}

// channel8 is a component scaled to 0-255 and rounded, converted as the
// engine converts it (out of range wraps, as its conversion to a byte
// does).
func channel8(x Real) uint32 { return uint32(uint8(toInt32(roundf(x * 255)))) }

// ToRGBA32 returns c packed into 32 bits, red in the top byte. Components
// outside 0 to 1 wrap as the engine's do.
func (c Color) ToRGBA32() uint32 {
	return channel8(c.R)<<24 | channel8(c.G)<<16 | channel8(c.B)<<8 | channel8(c.A)
}

// ToARGB32 returns c packed into 32 bits, alpha in the top byte.
func (c Color) ToARGB32() uint32 {
	return channel8(c.A)<<24 | channel8(c.R)<<16 | channel8(c.G)<<8 | channel8(c.B)
}

// ToABGR32 returns c packed into 32 bits, alpha in the top byte, then blue.
func (c Color) ToABGR32() uint32 {
	return channel8(c.A)<<24 | channel8(c.B)<<16 | channel8(c.G)<<8 | channel8(c.R)
}

// channel16 is a component scaled to 0-65535 and rounded, wrapping as the
// engine's conversion to 16 bits does.
func channel16(x Real) uint64 { return uint64(uint16(toInt32(roundf(x * 65535)))) }

// ToRGBA64 returns c packed into 64 bits, 16 per component, red at the top.
func (c Color) ToRGBA64() uint64 {
	return channel16(c.R)<<48 | channel16(c.G)<<32 | channel16(c.B)<<16 | channel16(c.A)
}

// ToARGB64 returns c packed into 64 bits, alpha at the top.
func (c Color) ToARGB64() uint64 {
	return channel16(c.A)<<48 | channel16(c.R)<<32 | channel16(c.G)<<16 | channel16(c.B)
}

// ToABGR64 returns c packed into 64 bits, alpha at the top, then blue.
func (c Color) ToABGR64() uint64 {
	return channel16(c.A)<<48 | channel16(c.B)<<32 | channel16(c.G)<<16 | channel16(c.R)
}

// ToHTML returns c in the engine's hexadecimal form: "aarrggbb" (alpha
// first, lowercase), or "rrggbb" without alpha. Components are clamped to
// 0-255 after scaling; NaN and values too large for an int32 give 00, as
// in the engine.
func (c Color) ToHTML(alpha bool) string {
	var buf [8]byte
	n := 0
	put := func(x Real) {
		v := toInt32(roundf(x * 255))
		if v < 0 {
			v = 0
		} else if v > 255 {
			v = 255
		}
		const digits = "0123456789abcdef"
		buf[n], buf[n+1] = digits[v>>4], digits[v&15]
		n += 2
	}
	if alpha {
		put(c.A)
	}
	put(c.R)
	put(c.G)
	put(c.B)
	return string(buf[:n])
}

// IsEqualApprox tells whether every component of c is within the engine's
// tolerance of b's.
func (c Color) IsEqualApprox(b Color) bool {
	return isEqualApprox(c.R, b.R) && isEqualApprox(c.G, b.G) && isEqualApprox(c.B, b.B) &&
		isEqualApprox(c.A, b.A)
}
