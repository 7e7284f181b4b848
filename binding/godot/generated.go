package godot

import (
	"fmt"
	"strings"

	"quillon.local/binding/gdnative"
)

// The functions named Generated... are for the registration code that
// quillc generates, and are not meant to be called otherwise: they may
// change with the generator. Game code has no use for them.

// GeneratedClassName is for generated code: the engine's name of the class
// T, a class type of this package such as *Texture, which a property that
// holds one names in its resourceType hint. The Go name does not always
// spell it (OS_ is the engine's _OS).
func GeneratedClassName[T Class]() string {
	var zero T
	return zero.className()
}

// GeneratedObjectProperty is for generated code: the value that the
// engine sets, v (borrowed), for a property named property whose field is
// of the class type T and holds old. A null gives nil, an object of T's
// class or of a class derived from it gives that object (holding a
// reference of its own if it is reference-counted). Anything else is
// refused: an error on the engine console names the property and the class
// it takes, and the result is old, so that the field keeps its value.
func GeneratedObjectProperty[T Class](v gdnative.Variant, old T, property string) T {
	var zero T
	got := v.Type().String()
	if v.Type() == gdnative.VariantTypeNil {
		return zero
	}
	if v.Type() == gdnative.VariantTypeObject {
		o := v.AsObject()
		if o.IsNil() {
			return zero
		}
		if c, ok := ObjectAs[T](&Object{owner: o}); ok {
			return c
		}
		if class, err := o.Call("get_class"); err == nil {
			got = fmt.Sprint(class)
		}
	}
	gdnative.Error(fmt.Sprintf("property %s takes %s, not %s: it keeps its value", property, withArticle(zero.className()),
		withArticle(got)))
	return old
}

// withArticle puts "a" or "an" before a class or type name: a Texture, an
// int.
func withArticle(name string) string {
	if name != "" && strings.ContainsRune("AEIOUaeiou", rune(name[0])) {
		return "an " + name
	}
	return "a " + name
}

// GeneratedObjectVariant is for generated code: the variant that the
// engine reads for a property of a class type, c's object, or null for a
// nil c.
func GeneratedObjectVariant[T Class](c T) gdnative.Variant {
	v := variantOfObject(c)
	keepAlive(c)
	return v
}
