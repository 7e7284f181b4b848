// Package game is the Go class that the math benchmark calls from GDScript:
// each operation of the binding's math timed in a Go loop, and the same
// operation called through the engine (godot_variant_call on a variant of
// the value, a trip through cgo each), with the Go heap allocations of each
// loop.
package game

/*
#cgo pkg-config: quillon
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <quillon/engine/forwarders.h>
#include <quillon/entry/library_api.h>

static inline godot_string bench_string(const char *s) {
	wchar_t w[64];
	int n = 0;
	for (; s[n] && n < 63; n++) w[n] = (wchar_t)s[n];
	godot_string r;
	go_godot_string_new_with_wide_string(quillon_core_api(), &r, w, n);
	return r;
}

static inline void bench_string_destroy(godot_string *s) { go_godot_string_destroy(quillon_core_api(), s); }

// One operation through the engine: self.method(args), its result copied
// to out and destroyed, as a caller that keeps the value does.
static inline int bench_call(godot_variant *self, const godot_string *method, godot_variant *args, int n,
                             godot_variant *out) {
	const godot_variant *ptrs[4];
	for (int i = 0; i < n && i < 4; i++) ptrs[i] = &args[i];
	godot_variant_call_error e;
	godot_variant r = go_godot_variant_call(quillon_core_api(), self, method, ptrs, n, &e);
	memcpy(out, &r, sizeof r);
	go_godot_variant_destroy(quillon_core_api(), &r);
	return e.error;
}
*/
import "C"

import (
	"runtime"
	"strings"
	"time"
	"unsafe"

	gd "quillon.local/binding/gdnative"
)

// MathBench is called by ../project/bench.gd.
//
// godot::register as MathBench
type MathBench struct{}

// The loops' inputs and results live in package variables, so that each
// iteration loads and stores them and none is optimised away.
var (
	v2a, v2b = gd.Vector2{X: 3, Y: -4}, gd.Vector2{X: -1.5, Y: 2.25}
	v3a, v3b = gd.Vector3{X: 3, Y: -4, Z: 1.5}, gd.Vector3{X: -1, Y: 2, Z: 0.5}
	t2       = gd.NewTransform2D(0.5, gd.Vector2{X: 10, Y: 20}).Scaled(gd.Vector2{X: 2, Y: 3})
	basis    = gd.BasisFromEuler(gd.Vector3{X: 0.1, Y: 0.2, Z: 0.3})
	tr       = gd.Transform{Basis: basis, Origin: v3b}
	qa, qb   = gd.QuatFromEuler(gd.Vector3{X: 0.1, Y: 0.2, Z: 0.3}), gd.QuatFromEuler(gd.Vector3{X: 1, Y: -0.5, Z: 2})
	ca, cb   = gd.Color{R: 0.2, G: 0.4, B: 0.6, A: 0.8}, gd.Color{R: 0.9, G: 0.1, B: 0.3, A: 0.5}
	ra, rb   = gd.Rect2{Size: gd.Vector2{X: 4, Y: 4}}, gd.Rect2{Position: gd.Vector2{X: 2, Y: 3}, Size: gd.Vector2{X: 4, Y: 4}}
	weight   = gd.Real(0.3)
	t2b      = gd.NewTransform2D(2, gd.Vector2{X: -5, Y: 1})
	axis     = gd.Vector3{X: 1, Y: 2, Z: 2}.Normalized()
	plane    = gd.NewPlaneFromPoints(v3a, v3b, gd.Vector3{X: 1, Y: 1, Z: 1})
	boxa     = gd.Aabb{Size: gd.Vector3{X: 4, Y: 4, Z: 4}}
	boxb     = gd.Aabb{Position: gd.Vector3{X: 2, Y: 3, Z: -1}, Size: gd.Vector3{X: 4, Y: 4, Z: 4}}

	sinkV2     gd.Vector2
	sinkV3     gd.Vector3
	sinkReal   gd.Real
	sinkT2     gd.Transform2D
	sinkQuat   gd.Quat
	sinkCol    gd.Color
	sinkBool   bool
	sinkBasis  gd.Basis
	sinkTr     gd.Transform
	sinkBox    gd.Aabb
	sinkString string
	result     gd.Variant
)

// mathOp is one operation: its Go loop, and the engine's method with the
// variants of the value and the arguments.
type mathOp struct {
	name   string // as the table shows it
	method string
	self   func() gd.Variant
	args   func() []gd.Variant
	loop   func(n int)
}

var mathOps = []mathOp{
	{"Vector2.Normalized", "normalized", func() gd.Variant { return gd.NewVariantVector2(v2a) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV2 = v2a.Normalized()
			}
		}},
	{"Vector2.Rotated", "rotated", func() gd.Variant { return gd.NewVariantVector2(v2a) }, reals(weight),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV2 = v2a.Rotated(weight)
			}
		}},
	{"Vector2.Length", "length", func() gd.Variant { return gd.NewVariantVector2(v2a) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkReal = v2a.Length()
			}
		}},
	{"Vector2.DistanceTo", "distance_to", func() gd.Variant { return gd.NewVariantVector2(v2a) }, vector2s(v2b),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkReal = v2a.DistanceTo(v2b)
			}
		}},
	{"Vector2.LinearInterpolate", "linear_interpolate", func() gd.Variant { return gd.NewVariantVector2(v2a) },
		func() []gd.Variant {
			return []gd.Variant{gd.NewVariantVector2(v2b), gd.NewVariantReal(float64(weight))}
		},
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV2 = v2a.LinearInterpolate(v2b, weight)
			}
		}},
	{"Transform2D.Xform", "xform", func() gd.Variant { return gd.NewVariantTransform2D(t2) }, vector2s(v2a),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV2 = t2.Xform(v2a)
			}
		}},
	{"Transform2D.AffineInverse", "affine_inverse", func() gd.Variant { return gd.NewVariantTransform2D(t2) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkT2 = t2.AffineInverse()
			}
		}},
	{"Vector3.Normalized", "normalized", func() gd.Variant { return gd.NewVariantVector3(v3a) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3 = v3a.Normalized()
			}
		}},
	{"Vector3.Cross", "cross", func() gd.Variant { return gd.NewVariantVector3(v3a) }, vector3s(v3b),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3 = v3a.Cross(v3b)
			}
		}},
	{"Basis.Xform", "xform", func() gd.Variant { return gd.NewVariantBasis(basis) }, vector3s(v3a),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3 = basis.Xform(v3a)
			}
		}},
	{"Transform.Xform", "xform", func() gd.Variant { return gd.NewVariantTransform(tr) }, vector3s(v3a),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3 = tr.Xform(v3a)
			}
		}},
	{"Quat.Slerp", "slerp", func() gd.Variant { return gd.NewVariantQuat(qa) },
		func() []gd.Variant { return []gd.Variant{gd.NewVariantQuat(qb), gd.NewVariantReal(float64(weight))} },
		func(n int) {
			for i := 0; i < n; i++ {
				sinkQuat = qa.Slerp(qb, weight)
			}
		}},
	{"Color.Blend", "blend", func() gd.Variant { return gd.NewVariantColor(ca) },
		func() []gd.Variant { return []gd.Variant{gd.NewVariantColor(cb)} },
		func(n int) {
			for i := 0; i < n; i++ {
				sinkCol = ca.Blend(cb)
			}
		}},
	{"Vector2.Angle", "angle", func() gd.Variant { return gd.NewVariantVector2(v2a) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkReal = v2a.Angle()
			}
		}},
	{"Vector2.Snapped", "snapped", func() gd.Variant { return gd.NewVariantVector2(v2a) }, vector2s(v2b),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV2 = v2a.Snapped(v2b)
			}
		}},
	{"Transform2D.InterpolateWith", "interpolate_with", func() gd.Variant { return gd.NewVariantTransform2D(t2) },
		func() []gd.Variant {
			return []gd.Variant{gd.NewVariantTransform2D(t2b), gd.NewVariantReal(float64(weight))}
		},
		func(n int) {
			for i := 0; i < n; i++ {
				sinkT2 = t2.InterpolateWith(t2b, weight)
			}
		}},
	{"Vector3.Rotated", "rotated", func() gd.Variant { return gd.NewVariantVector3(v3a) },
		func() []gd.Variant {
			return []gd.Variant{gd.NewVariantVector3(axis), gd.NewVariantReal(float64(weight))}
		},
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3 = v3a.Rotated(axis, weight)
			}
		}},
	{"Basis.Inverse", "inverse", func() gd.Variant { return gd.NewVariantBasis(basis) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkBasis = basis.Inverse()
			}
		}},
	{"Basis.Euler", "get_euler", func() gd.Variant { return gd.NewVariantBasis(basis) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3 = basis.Euler()
			}
		}},
	{"Quat.Xform", "xform", func() gd.Variant { return gd.NewVariantQuat(qa) }, vector3s(v3a),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3 = qa.Xform(v3a)
			}
		}},
	{"Transform.AffineInverse", "affine_inverse", func() gd.Variant { return gd.NewVariantTransform(tr) }, nil,
		func(n int) {
			for i := 0; i < n; i++ {
				sinkTr = tr.AffineInverse()
			}
		}},
	{"Transform.LookingAt", "looking_at", func() gd.Variant { return gd.NewVariantTransform(tr) },
		func() []gd.Variant {
			return []gd.Variant{gd.NewVariantVector3(v3a), gd.NewVariantVector3(gd.Vector3Up)}
		},
		func(n int) {
			for i := 0; i < n; i++ {
				sinkTr = tr.LookingAt(v3a, gd.Vector3Up)
			}
		}},
	{"Color.ToHTML", "to_html", func() gd.Variant { return gd.NewVariantColor(ca) },
		func() []gd.Variant { return []gd.Variant{gd.NewVariantBool(true)} },
		func(n int) {
			for i := 0; i < n; i++ {
				sinkString = ca.ToHTML(true)
			}
		}},
	{"Plane.DistanceTo", "distance_to", func() gd.Variant { return gd.NewVariantPlane(plane) }, vector3s(v3a),
		func(n int) {
			for i := 0; i < n; i++ {
				sinkReal = plane.DistanceTo(v3a)
			}
		}},
	{"Plane.Intersect3", "intersect_3", func() gd.Variant { return gd.NewVariantPlane(plane) },
		func() []gd.Variant {
			return []gd.Variant{gd.NewVariantPlane(gd.PlaneXZ), gd.NewVariantPlane(gd.PlaneXY)}
		},
		func(n int) {
			for i := 0; i < n; i++ {
				sinkV3, sinkBool = plane.Intersect3(gd.PlaneXZ, gd.PlaneXY)
			}
		}},
	{"Aabb.Merge", "merge", func() gd.Variant { return gd.NewVariantAabb(boxa) },
		func() []gd.Variant { return []gd.Variant{gd.NewVariantAabb(boxb)} },
		func(n int) {
			for i := 0; i < n; i++ {
				sinkBox = boxa.Merge(boxb)
			}
		}},
	{"Aabb.IntersectsSegment", "intersects_segment", func() gd.Variant { return gd.NewVariantAabb(boxa) },
		func() []gd.Variant { return []gd.Variant{gd.NewVariantVector3(v3a), gd.NewVariantVector3(v3b)} },
		func(n int) {
			for i := 0; i < n; i++ {
				_, _, sinkBool = boxa.IntersectsSegment(v3a, v3b)
			}
		}},
	{"Rect2.Intersects", "intersects", func() gd.Variant { return gd.NewVariantRect2(ra) },
		func() []gd.Variant { return []gd.Variant{gd.NewVariantRect2(rb)} },
		func(n int) {
			for i := 0; i < n; i++ {
				sinkBool = ra.Intersects(rb)
			}
		}},
}

func reals(x gd.Real) func() []gd.Variant {
	return func() []gd.Variant { return []gd.Variant{gd.NewVariantReal(float64(x))} }
}

func vector2s(v gd.Vector2) func() []gd.Variant {
	return func() []gd.Variant { return []gd.Variant{gd.NewVariantVector2(v)} }
}

func vector3s(v gd.Vector3) func() []gd.Variant {
	return func() []gd.Variant { return []gd.Variant{gd.NewVariantVector3(v)} }
}

func find(name string) *mathOp {
	for i := range mathOps {
		if mathOps[i].name == name {
			return &mathOps[i]
		}
	}
	return nil
}

// Ops returns the operations' names, separated by commas.
//
// godot::export as ops
func (b *MathBench) Ops() string {
	names := make([]string, len(mathOps))
	for i, o := range mathOps {
		names[i] = o.name
	}
	return strings.Join(names, ",")
}

// Ns is the time in ns of one operation over n of them, by way: "go" (the
// binding's method) or "engine" (godot_variant_call); -1 for an unknown
// operation or way, -2 when the engine refused the call.
//
// godot::export as ns
func (b *MathBench) Ns(name, way string, n int) float64 {
	o := find(name)
	if o == nil {
		return -1
	}
	switch way {
	case "go":
		start := time.Now()
		o.loop(n)
		return float64(time.Since(start).Nanoseconds()) / float64(n)
	case "engine":
		return o.engineNs(n)
	}
	return -1
}

func (o *mathOp) engineNs(n int) float64 {
	self := o.self()
	defer self.Destroy()
	var args []gd.Variant
	if o.args != nil {
		args = o.args()
	}
	defer func() {
		for i := range args {
			args[i].Destroy()
		}
	}()
	cs := C.CString(o.method)
	method := C.bench_string(cs)
	C.free(unsafe.Pointer(cs))
	defer C.bench_string_destroy(&method)
	cself := (*C.godot_variant)(unsafe.Pointer(&self))
	var cargs *C.godot_variant
	if len(args) > 0 {
		cargs = (*C.godot_variant)(unsafe.Pointer(&args[0]))
	}
	out := (*C.godot_variant)(unsafe.Pointer(&result))
	count := C.int(len(args))
	start := time.Now()
	for i := 0; i < n; i++ {
		if C.bench_call(cself, &method, cargs, count, out) != 0 {
			return -2
		}
	}
	return float64(time.Since(start).Nanoseconds()) / float64(n)
}

// Allocs is the number of Go heap allocations per operation over n of
// them, by way.
//
// godot::export as allocs
func (b *MathBench) Allocs(name, way string, n int) float64 {
	var before, after runtime.MemStats
	runtime.ReadMemStats(&before)
	b.Ns(name, way, n)
	runtime.ReadMemStats(&after)
	return float64(after.Mallocs-before.Mallocs) / float64(n)
}
