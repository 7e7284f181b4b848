package game

import (
	"errors"

	"quillon.local/binding/godot"
)

// Results has methods whose results have no engine type: generate leaves
// out those it can tell from their types, and VariantOf refuses the others
// when they run.
//
// godot::register
type Results struct {
	godot.Reference
}

// Ints returns a slice of int, which no variant holds: not registered.
func (r *Results) Ints() []int { return []int{1, 2} }

// Table returns a map: not registered.
func (r *Results) Table() map[string]int { return map[string]int{"a": 1} }

// Fails returns an error: not registered.
func (r *Results) Fails() error { return errors.New("no") }

// Count returns an int and an error: not registered.
func (r *Results) Count() (int, error) { return 1, nil }

// Dynamic returns a map behind an interface: registered; VariantOf refuses
// it when it runs.
func (r *Results) Dynamic() any { return map[string]int{"a": 1} }

// Strings returns a slice of strings, which a pool array holds.
func (r *Results) Strings() []string { return []string{"a", "b"} }

// CallWithMap makes a dynamic call with a map argument: refused with an
// error before the engine is called.
func (r *Results) CallWithMap() string {
	node := godot.NewNode()
	defer node.Free()
	_, err := node.Call("set_name", map[int]int{})
	return err.Error()
}
