package godot

import (
	"fmt"

	"quillon.local/binding/gdnative"
)

// The forms of the engine's variadic and Variant-taking methods that take
// Go values, as Object.Call does: each value is converted by
// gdnative.NewVariantOf, the variants are destroyed once the engine has
// copied them, and a value that has no engine form is an error, with
// nothing called. The generated forms, which take gdnative.Variant values
// the caller owns, stay beside them.

// DeferSet sets the property named property to value at the end of the
// frame, as GDScript's set_deferred does (SetDeferred takes a Variant):
//
//	shape.DeferSet("disabled", true)
func (o *Object) DeferSet(property string, value any) error {
	vs, err := variantsOf("set_deferred of "+property, []any{value})
	if err != nil {
		return err
	}
	defer destroyVariants(vs)
	o.SetDeferred(property, vs[0])
	return nil
}

// DeferCall calls the method named method with args at the end of the
// frame, as GDScript's call_deferred does (CallDeferred takes Variants).
func (o *Object) DeferCall(method string, args ...any) error {
	vs, err := variantsOf("call_deferred of "+method, args)
	if err != nil {
		return err
	}
	defer destroyVariants(vs)
	o.CallDeferred(method, vs...)
	return nil
}

// CallEachInGroup calls the method named method with args on every node of
// group, as GDScript's get_tree().call_group does. The engine's call_group
// gives no result (CallGroup returns a nil Variant, the caller's to
// destroy); here there is none to destroy.
//
//	m.GetTree().CallEachInGroup("enemies", "queue_free")
func (o *SceneTree) CallEachInGroup(group, method string, args ...any) error {
	vs, err := variantsOf("call_group of "+method, args)
	if err != nil {
		return err
	}
	defer destroyVariants(vs)
	r := o.CallGroup(group, method, vs...)
	r.Destroy()
	return nil
}

// variantsOf converts args for the call what; on an error the variants
// made so far are destroyed.
func variantsOf(what string, args []any) ([]gdnative.Variant, error) {
	vs := make([]gdnative.Variant, 0, len(args))
	for i, a := range args {
		v, err := gdnative.NewVariantOf(a)
		if err != nil {
			destroyVariants(vs)
			return nil, fmt.Errorf("%s: argument %d: %w", what, i+1, err)
		}
		vs = append(vs, v)
	}
	return vs, nil
}

func destroyVariants(vs []gdnative.Variant) {
	for i := range vs {
		vs[i].Destroy()
	}
}
