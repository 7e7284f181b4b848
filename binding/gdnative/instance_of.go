package gdnative

// #include "cvalues.h"
import "C"

import (
	"reflect"
	"unsafe"
)

// InstanceOf returns the Go value behind o, an engine object whose script
// is one of this library's registered classes: the value that the class's
// constructor made (a *Player for a class Player). Code that holds a node
// as its engine class (GetNode and PackedScene.Instance give one) reaches
// the Go struct this way.
//
// It reports false, with a nil value, for a nil o, an object without a
// script, and one whose script is of another language or another
// library's class. Call it where o may be used: on the engine's main
// thread, as for any engine object.
func InstanceOf(o Object) (any, bool) {
	if o.IsNil() {
		return nil, false
	}
	data := C.quillon_instance_user_data(o.ptr)
	if data == nil || !o.scriptOfThisLibrary() {
		return nil, false
	}
	// The user data is this library's instance text; the instance it names
	// must still be live and be o's own.
	r := instances.find(parseInstanceText(unsafe.Pointer(data)))
	if r == nil || r.object.ptr != o.ptr {
		return nil, false
	}
	return userValue(r.value), true
}

// userValue is the value the user's constructor made, which the wrapper
// that quillc generate writes for each class (a struct whose first field,
// class, points at it) holds; a value of another shape is itself.
func userValue(wrapper any) any {
	v := reflect.ValueOf(wrapper)
	if v.Kind() != reflect.Pointer || v.IsNil() || v.Elem().Kind() != reflect.Struct {
		return wrapper
	}
	s := v.Elem()
	if s.NumField() == 0 || s.Type().Field(0).Name != "class" || s.Field(0).Kind() != reflect.Pointer {
		return wrapper
	}
	f := s.Field(0)
	// The field is unexported: read it through its address.
	return reflect.NewAt(f.Type(), unsafe.Pointer(f.UnsafeAddr())).Elem().Interface()
}

// scriptOfThisLibrary tells whether o's script is a NativeScript of the
// library the engine loaded this code from: only then is the user data of
// its instance an instance text of this library (another library's user
// data may be anything, and is not read).
func (o Object) scriptOfThisLibrary() bool {
	lib := C.quillon_gdnative_library()
	if lib == nil {
		return false
	}
	script, err := o.Call("get_script")
	s, ok := script.(Object)
	if err != nil || !ok || s.IsNil() || !s.IsClass("NativeScript") {
		return false
	}
	library, err := s.Call("get_library")
	l, ok := library.(Object)
	return err == nil && ok && l.ptr == lib
}
