package gdnative

// #include "cvalues.h"
import "C"

import "unsafe"

// sliceData is the address of a slice's first element, or nil.
func sliceData[T any](s []T) unsafe.Pointer {
	if len(s) == 0 {
		return nil
	}
	return unsafe.Pointer(&s[0])
}

// NewVariantPoolByteArray makes a packed byte array variant.
func NewVariantPoolByteArray(a PoolByteArray) Variant {
	var v Variant
	C.q_variant_new_pool_byte_array(v.c(), sliceData(a), C.godot_int(len(a)))
	return v
}

// NewVariantPoolIntArray makes a packed integer array variant.
func NewVariantPoolIntArray(a PoolIntArray) Variant {
	var v Variant
	C.q_variant_new_pool_int_array(v.c(), sliceData(a), C.godot_int(len(a)))
	return v
}

// NewVariantPoolRealArray makes a packed real array variant.
func NewVariantPoolRealArray(a PoolRealArray) Variant {
	var v Variant
	C.q_variant_new_pool_real_array(v.c(), sliceData(a), C.godot_int(len(a)))
	return v
}

// NewVariantPoolVector2Array makes a packed 2D vector array variant.
func NewVariantPoolVector2Array(a PoolVector2Array) Variant {
	var v Variant
	C.q_variant_new_pool_vector2_array(v.c(), sliceData(a), C.godot_int(len(a)))
	return v
}

// NewVariantPoolVector3Array makes a packed 3D vector array variant.
func NewVariantPoolVector3Array(a PoolVector3Array) Variant {
	var v Variant
	C.q_variant_new_pool_vector3_array(v.c(), sliceData(a), C.godot_int(len(a)))
	return v
}

// NewVariantPoolColorArray makes a packed colour array variant.
func NewVariantPoolColorArray(a PoolColorArray) Variant {
	var v Variant
	C.q_variant_new_pool_color_array(v.c(), sliceData(a), C.godot_int(len(a)))
	return v
}

// NewVariantPoolStringArray makes a packed text array variant.
func NewVariantPoolStringArray(a PoolStringArray) Variant {
	var p C.godot_pool_string_array
	C.q_pool_string_array_new(&p)
	for _, s := range a {
		C.q_pool_string_array_append(&p, stringData(string(s)), C.godot_int(len(s)))
	}
	var v Variant
	C.q_variant_new_pool_string_array(v.c(), &p)
	return v
}

// AsPoolByteArray reads the variant as a packed byte array.
func (v *Variant) AsPoolByteArray() PoolByteArray {
	var p C.godot_pool_byte_array
	a := make(PoolByteArray, C.q_variant_as_pool_byte_array(v.c(), &p))
	C.q_pool_byte_array_take(&p, sliceData(a), C.godot_int(len(a)))
	return a
}

// AsPoolIntArray reads the variant as a packed integer array.
func (v *Variant) AsPoolIntArray() PoolIntArray {
	var p C.godot_pool_int_array
	a := make(PoolIntArray, C.q_variant_as_pool_int_array(v.c(), &p))
	C.q_pool_int_array_take(&p, sliceData(a), C.godot_int(len(a)))
	return a
}

// AsPoolRealArray reads the variant as a packed real array.
func (v *Variant) AsPoolRealArray() PoolRealArray {
	var p C.godot_pool_real_array
	a := make(PoolRealArray, C.q_variant_as_pool_real_array(v.c(), &p))
	C.q_pool_real_array_take(&p, sliceData(a), C.godot_int(len(a)))
	return a
}

// AsPoolVector2Array reads the variant as a packed 2D vector array.
func (v *Variant) AsPoolVector2Array() PoolVector2Array {
	var p C.godot_pool_vector2_array
	a := make(PoolVector2Array, C.q_variant_as_pool_vector2_array(v.c(), &p))
	C.q_pool_vector2_array_take(&p, sliceData(a), C.godot_int(len(a)))
	return a
}

// AsPoolVector3Array reads the variant as a packed 3D vector array.
func (v *Variant) AsPoolVector3Array() PoolVector3Array {
	var p C.godot_pool_vector3_array
	a := make(PoolVector3Array, C.q_variant_as_pool_vector3_array(v.c(), &p))
	C.q_pool_vector3_array_take(&p, sliceData(a), C.godot_int(len(a)))
	return a
}

// AsPoolColorArray reads the variant as a packed colour array.
func (v *Variant) AsPoolColorArray() PoolColorArray {
	var p C.godot_pool_color_array
	a := make(PoolColorArray, C.q_variant_as_pool_color_array(v.c(), &p))
	C.q_pool_color_array_take(&p, sliceData(a), C.godot_int(len(a)))
	return a
}

// AsPoolStringArray reads the variant as a packed text array.
func (v *Variant) AsPoolStringArray() PoolStringArray {
	var p C.godot_pool_string_array
	a := make(PoolStringArray, C.q_variant_as_pool_string_array(v.c(), &p))
	defer C.q_pool_string_array_destroy(&p)
	for i := range a {
		var s C.godot_string
		C.q_pool_string_array_get(&p, C.godot_int(i), &s)
		a[i] = String(goString(&s))
		destroyString(&s)
	}
	return a
}

// NewVariantArray makes an array variant of the elements' variants (see
// VariantOf).
func NewVariantArray(a Array) Variant {
	var arr C.godot_array
	C.q_array_new(&arr)
	for _, x := range a {
		e := VariantOf(x)
		C.q_array_append(&arr, e.c())
		e.Destroy()
	}
	var v Variant
	C.q_variant_new_array(v.c(), &arr)
	return v
}

// AsArray reads the variant as an array of Go values.
func (v *Variant) AsArray() Array {
	var arr C.godot_array
	a := make(Array, C.q_variant_as_array(v.c(), &arr))
	defer C.q_array_destroy(&arr)
	for i := range a {
		var e Variant
		C.q_array_get(&arr, C.godot_int(i), e.c())
		a[i] = e.Interface()
		e.Destroy()
	}
	return a
}

// NewVariantDictionary makes a dictionary variant of the entries' variants
// (see VariantOf), in their order.
func NewVariantDictionary(d Dictionary) Variant {
	var dict C.godot_dictionary
	C.q_dictionary_new(&dict)
	for _, e := range d {
		k, x := VariantOf(e.Key), VariantOf(e.Value)
		C.q_dictionary_set(&dict, k.c(), x.c())
		k.Destroy()
		x.Destroy()
	}
	var v Variant
	C.q_variant_new_dictionary(v.c(), &dict)
	return v
}

// AsDictionary reads the variant as a dictionary of Go values.
func (v *Variant) AsDictionary() Dictionary {
	var dict C.godot_dictionary
	var keys C.godot_array
	d := make(Dictionary, C.q_variant_as_dictionary(v.c(), &dict, &keys))
	defer C.q_dictionary_destroy(&dict)
	defer C.q_array_destroy(&keys)
	for i := range d {
		var k, x Variant
		C.q_array_get(&keys, C.godot_int(i), k.c())
		C.q_dictionary_get(&dict, k.c(), x.c())
		d[i] = DictionaryEntry{Key: k.Interface(), Value: x.Interface()}
		k.Destroy()
		x.Destroy()
	}
	return d
}
