package game

// Making and reading variants of composite values two ways, in loops in Go:
// from Go's own bytes, as the engine lays the variant out, and through the
// engine's constructor or getter, a call into C for each. Beside them, what
// the binding's NewVariant… and As… cost.

/*
#cgo pkg-config: quillon
#include <quillon/engine/forwarders.h>
#include <quillon/entry/library_api.h>

// The engine's way, one trip through cgo each: values in and out by value,
// so that Go hands C no address of its own.
#define BENCH_VALUE(name)                                                       \
	static inline godot_variant bench_new_##name(godot_##name x) {                \
		godot_variant v;                                                          \
		go_godot_variant_new_##name(quillon_core_api(), &v, &x);                  \
		return v;                                                                 \
	}                                                                           \
	static inline godot_##name bench_as_##name(const godot_variant *v) {          \
		return go_godot_variant_as_##name(quillon_core_api(), v);                 \
	}
BENCH_VALUE(vector2)
BENCH_VALUE(vector3)
BENCH_VALUE(rect2)
BENCH_VALUE(plane)
BENCH_VALUE(quat)
BENCH_VALUE(color)
BENCH_VALUE(transform2d)
BENCH_VALUE(aabb)
BENCH_VALUE(basis)
BENCH_VALUE(transform)

static inline void bench_destroy(godot_variant *v) { go_godot_variant_destroy(quillon_core_api(), v); }
*/
import "C"

import (
	"time"
	"unsafe"

	"quillon.local/binding/gdnative"
)

// The loops' variants and results live in package variables: taking their
// address costs no allocation, and stores to them are never optimised away.
var (
	made     gdnative.Variant // what a make loop makes
	held     gdnative.Variant // what a read loop reads
	readInto [64]byte         // what a read loop reads into
)

// valueWays are the loops of one engine type, each doing n conversions, by
// way, and the variant that the read loops read.
type valueWays struct {
	make, read map[string]func(n int)
	sample     func() gdnative.Variant
}

// waysOf makes the loops of the engine type t for the value x. heapHeld
// tells that the engine keeps a value of t behind a pointer in the variant,
// in memory it allocated, which Go must not write: the make loops destroy
// what they made, and there is no make loop from Go's bytes.
func waysOf[T, CT any](t gdnative.VariantType, heapHeld bool, x T,
	newEngine func(CT) C.godot_variant, asEngine func(*C.godot_variant) CT,
	newBinding func(T) gdnative.Variant, asBinding func(*gdnative.Variant) T) valueWays {
	cheld := (*C.godot_variant)(unsafe.Pointer(&held))
	w := valueWays{
		sample: func() gdnative.Variant { return newBinding(x) },
		make: map[string]func(int){
			"engine": func(n int) {
				cx := *(*CT)(unsafe.Pointer(&x))
				for i := 0; i < n; i++ {
					*(*C.godot_variant)(unsafe.Pointer(&made)) = newEngine(cx)
					if heapHeld {
						made.Destroy()
					}
				}
			},
			"binding": func(n int) {
				for i := 0; i < n; i++ {
					made = newBinding(x)
					if heapHeld {
						made.Destroy()
					}
				}
			},
		},
		read: map[string]func(int){
			"engine": func(n int) {
				for i := 0; i < n; i++ {
					*(*CT)(unsafe.Pointer(&readInto)) = asEngine(cheld)
				}
			},
			"binding": func(n int) {
				for i := 0; i < n; i++ {
					*(*T)(unsafe.Pointer(&readInto)) = asBinding(&held)
				}
			},
		},
	}
	words := (*[3]uint64)(unsafe.Pointer(&made))
	value := unsafe.Pointer(&(*[3]uint64)(unsafe.Pointer(&held))[1])
	if heapHeld {
		w.read["go"] = func(n int) {
			for i := 0; i < n; i++ {
				*(*T)(unsafe.Pointer(&readInto)) = *(*T)(*(*unsafe.Pointer)(value))
			}
		}
		return w
	}
	w.make["go"] = func(n int) {
		for i := 0; i < n; i++ {
			*words = [3]uint64{uint64(t)}
			*(*T)(unsafe.Pointer(&words[1])) = x
		}
	}
	w.read["go"] = func(n int) {
		for i := 0; i < n; i++ {
			*(*T)(unsafe.Pointer(&readInto)) = *(*T)(value)
		}
	}
	return w
}

func benchValues() map[string]valueWays {
	v := gdnative.Vector3{X: 1, Y: 2, Z: 3}
	b := gdnative.Basis{X: v, Y: v, Z: v}
	return map[string]valueWays{
		"Vector2": waysOf(gdnative.VariantTypeVector2, false, gdnative.Vector2{X: 1, Y: 2},
			func(x C.godot_vector2) C.godot_variant { return C.bench_new_vector2(x) },
			func(v *C.godot_variant) C.godot_vector2 { return C.bench_as_vector2(v) },
			gdnative.NewVariantVector2, (*gdnative.Variant).AsVector2),
		"Vector3": waysOf(gdnative.VariantTypeVector3, false, v,
			func(x C.godot_vector3) C.godot_variant { return C.bench_new_vector3(x) },
			func(v *C.godot_variant) C.godot_vector3 { return C.bench_as_vector3(v) },
			gdnative.NewVariantVector3, (*gdnative.Variant).AsVector3),
		"Rect2": waysOf(gdnative.VariantTypeRect2, false, gdnative.Rect2{Size: gdnative.Vector2{X: 3, Y: 4}},
			func(x C.godot_rect2) C.godot_variant { return C.bench_new_rect2(x) },
			func(v *C.godot_variant) C.godot_rect2 { return C.bench_as_rect2(v) },
			gdnative.NewVariantRect2, (*gdnative.Variant).AsRect2),
		"Plane": waysOf(gdnative.VariantTypePlane, false, gdnative.Plane{Normal: v, D: 4},
			func(x C.godot_plane) C.godot_variant { return C.bench_new_plane(x) },
			func(v *C.godot_variant) C.godot_plane { return C.bench_as_plane(v) },
			gdnative.NewVariantPlane, (*gdnative.Variant).AsPlane),
		"Quat": waysOf(gdnative.VariantTypeQuat, false, gdnative.Quat{X: 1, Y: 2, Z: 3, W: 4},
			func(x C.godot_quat) C.godot_variant { return C.bench_new_quat(x) },
			func(v *C.godot_variant) C.godot_quat { return C.bench_as_quat(v) },
			gdnative.NewVariantQuat, (*gdnative.Variant).AsQuat),
		"Color": waysOf(gdnative.VariantTypeColor, false, gdnative.Color{R: 0.25, G: 0.5, B: 0.75, A: 1},
			func(x C.godot_color) C.godot_variant { return C.bench_new_color(x) },
			func(v *C.godot_variant) C.godot_color { return C.bench_as_color(v) },
			gdnative.NewVariantColor, (*gdnative.Variant).AsColor),
		"Transform2D": waysOf(gdnative.VariantTypeTransform2D, true, gdnative.Transform2D{X: gdnative.Vector2{X: 1}, Y: gdnative.Vector2{Y: 1}},
			func(x C.godot_transform2d) C.godot_variant { return C.bench_new_transform2d(x) },
			func(v *C.godot_variant) C.godot_transform2d { return C.bench_as_transform2d(v) },
			gdnative.NewVariantTransform2D, (*gdnative.Variant).AsTransform2D),
		"AABB": waysOf(gdnative.VariantTypeAabb, true, gdnative.Aabb{Position: v, Size: v},
			func(x C.godot_aabb) C.godot_variant { return C.bench_new_aabb(x) },
			func(v *C.godot_variant) C.godot_aabb { return C.bench_as_aabb(v) },
			gdnative.NewVariantAabb, (*gdnative.Variant).AsAabb),
		"Basis": waysOf(gdnative.VariantTypeBasis, true, b,
			func(x C.godot_basis) C.godot_variant { return C.bench_new_basis(x) },
			func(v *C.godot_variant) C.godot_basis { return C.bench_as_basis(v) },
			gdnative.NewVariantBasis, (*gdnative.Variant).AsBasis),
		"Transform": waysOf(gdnative.VariantTypeTransform, true, gdnative.Transform{Basis: b, Origin: v},
			func(x C.godot_transform) C.godot_variant { return C.bench_new_transform(x) },
			func(v *C.godot_variant) C.godot_transform { return C.bench_as_transform(v) },
			gdnative.NewVariantTransform, (*gdnative.Variant).AsTransform),
	}
}

// The loops, made once the engine has started.
var values map[string]valueWays

// ValueNs is the time in ns of one conversion of a value of the engine
// type kind (as GDScript names it), over n of them: "make" makes a variant
// of a Go value (and destroys it when the engine keeps the value behind a
// pointer), "read" reads a Go value of a variant; way is "go" (Go's own
// bytes), "engine" (the engine's constructor or getter through cgo) or
// "binding" (the binding's NewVariant… or As…). -1 for a kind, an op or a
// way that there is not: Go writes no value that the engine keeps behind a
// pointer, as that memory is the engine's.
//
// godot::export as value_ns
func (b *Bench) ValueNs(kind, op, way string, n int) float64 {
	if values == nil {
		values = benchValues()
	}
	ways, ok := values[kind]
	if !ok {
		return -1
	}
	loops := ways.make
	if op == "read" {
		loops = ways.read
		held = ways.sample()
		defer held.Destroy()
	} else if op != "make" {
		return -1
	}
	loop, ok := loops[way]
	if !ok {
		return -1
	}
	start := time.Now()
	loop(n)
	return float64(time.Since(start).Nanoseconds()) / float64(n)
}
