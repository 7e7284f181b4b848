// Package game holds the classes that the engine tests drive: one class
// per concern, each with the methods, properties and signals its GDScript
// driver in ../project checks.
package game

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Values hands every value kind back as it got it: argument in, result out.
//
// godot::register
type Values struct {
	godot.Reference
}

// EchoBool returns b.
func (v *Values) EchoBool(b bool) bool { return b }

// EchoInt returns i.
func (v *Values) EchoInt(i int) int { return i }

// EchoInt64 returns i.
func (v *Values) EchoInt64(i int64) int64 { return i }

// EchoInt32 returns i.
func (v *Values) EchoInt32(i int32) int32 { return i }

// EchoUint64 returns u.
func (v *Values) EchoUint64(u uint64) uint64 { return u }

// EchoGdInt returns i.
func (v *Values) EchoGdInt(i gdnative.Int) gdnative.Int { return i }

// EchoFloat32 returns f.
func (v *Values) EchoFloat32(f float32) float32 { return f }

// EchoFloat64 returns f.
func (v *Values) EchoFloat64(f float64) float64 { return f }

// EchoReal returns r.
func (v *Values) EchoReal(r gdnative.Real) gdnative.Real { return r }

// EchoString returns s.
func (v *Values) EchoString(s string) string { return s }

// EchoGdString returns s.
func (v *Values) EchoGdString(s gdnative.String) gdnative.String { return s }

// StringBytes returns the length of s in UTF-8 bytes, as Go sees it.
func (v *Values) StringBytes(s string) int { return len(s) }

// EchoVector2 returns x.
func (v *Values) EchoVector2(x gdnative.Vector2) gdnative.Vector2 { return x }

// EchoVector3 returns x.
func (v *Values) EchoVector3(x gdnative.Vector3) gdnative.Vector3 { return x }

// EchoRect2 returns x.
func (v *Values) EchoRect2(x gdnative.Rect2) gdnative.Rect2 { return x }

// EchoTransform2D returns x.
func (v *Values) EchoTransform2D(x gdnative.Transform2D) gdnative.Transform2D { return x }

// EchoPlane returns x.
func (v *Values) EchoPlane(x gdnative.Plane) gdnative.Plane { return x }

// EchoQuat returns x.
func (v *Values) EchoQuat(x gdnative.Quat) gdnative.Quat { return x }

// EchoAabb returns x.
func (v *Values) EchoAabb(x gdnative.Aabb) gdnative.Aabb { return x }

// EchoBasis returns x.
func (v *Values) EchoBasis(x gdnative.Basis) gdnative.Basis { return x }

// EchoTransform returns x.
func (v *Values) EchoTransform(x gdnative.Transform) gdnative.Transform { return x }

// EchoColor returns x.
func (v *Values) EchoColor(x gdnative.Color) gdnative.Color { return x }

// EchoNodePath returns x.
func (v *Values) EchoNodePath(x gdnative.NodePath) gdnative.NodePath { return x }

// EchoRid returns x.
func (v *Values) EchoRid(x gdnative.Rid) gdnative.Rid { return x }

// EchoObject returns x.
func (v *Values) EchoObject(x gdnative.Object) gdnative.Object { return x }

// EchoNode returns x, read as the engine class it is.
func (v *Values) EchoNode(x *godot.Node) *godot.Node { return x }

// EchoDictionary returns x.
func (v *Values) EchoDictionary(x gdnative.Dictionary) gdnative.Dictionary { return x }

// EchoArray returns x.
func (v *Values) EchoArray(x gdnative.Array) gdnative.Array { return x }

// EchoPoolByteArray returns x.
func (v *Values) EchoPoolByteArray(x gdnative.PoolByteArray) gdnative.PoolByteArray { return x }

// EchoPoolIntArray returns x.
func (v *Values) EchoPoolIntArray(x gdnative.PoolIntArray) gdnative.PoolIntArray { return x }

// EchoPoolRealArray returns x.
func (v *Values) EchoPoolRealArray(x gdnative.PoolRealArray) gdnative.PoolRealArray { return x }

// EchoPoolStringArray returns x.
func (v *Values) EchoPoolStringArray(x gdnative.PoolStringArray) gdnative.PoolStringArray { return x }

// EchoPoolVector2Array returns x.
func (v *Values) EchoPoolVector2Array(x gdnative.PoolVector2Array) gdnative.PoolVector2Array {
	return x
}

// EchoPoolVector3Array returns x.
func (v *Values) EchoPoolVector3Array(x gdnative.PoolVector3Array) gdnative.PoolVector3Array {
	return x
}

// EchoPoolColorArray returns x.
func (v *Values) EchoPoolColorArray(x gdnative.PoolColorArray) gdnative.PoolColorArray { return x }

// Pair returns two results, which the engine gets as an array.
func (v *Values) Pair(n int, s string) (int, string) { return n + 1, s + "!" }

// Point returns two reals, which the engine gets as a vector.
func (v *Values) Point(x, y float64) (float64, float64) { return x * 2, y * 2 }
