package gdnative

// The instance callbacks as C sees them: what the trampolines of
// trampolines.c call when the engine creates, calls, sets, gets and destroys
// an instance. Each passes the call on to its Go side in dispatch.go.

/*
#include <stdint.h>
#include <quillon/engine/godot_types.h>
*/
import "C"

import "unsafe"

//export quillonGoCreate
func quillonGoCreate(index C.uintptr_t, object unsafe.Pointer, text *C.char) {
	createInstance(uintptr(index), ObjectAt(object), (*[instanceTextSize + 1]byte)(unsafe.Pointer(text)))
}

//export quillonGoDestroy
func quillonGoDestroy(index C.uintptr_t, object unsafe.Pointer, text *C.char) {
	destroyInstance(uintptr(index), unsafe.Pointer(text))
}

//export quillonGoMethod
func quillonGoMethod(index C.uintptr_t, text *C.char, count C.int64_t, args **C.godot_variant, result *C.godot_variant) {
	callMethod(uintptr(index), unsafe.Pointer(text), int64(count), unsafe.Pointer(args), (*Variant)(unsafe.Pointer(result)))
}

//export quillonGoSetProperty
func quillonGoSetProperty(index C.uintptr_t, text *C.char, value *C.godot_variant) {
	setProperty(uintptr(index), unsafe.Pointer(text), (*Variant)(unsafe.Pointer(value)))
}

//export quillonGoGetProperty
func quillonGoGetProperty(index C.uintptr_t, text *C.char, result *C.godot_variant) {
	getProperty(uintptr(index), unsafe.Pointer(text), (*Variant)(unsafe.Pointer(result)))
}

//export quillonGoNativeScriptInit
func quillonGoNativeScriptInit() {
	runNativeScriptInit()
}

// quillonGoNativeScriptTerminate is the package's function of libquillon's
// terminate list, which the engine's godot_nativescript_terminate runs when
// it lets NativeScript go, at exit, before it counts the objects left: see
// releaseAtTerminate.
//
//export quillonGoNativeScriptTerminate
func quillonGoNativeScriptTerminate() { releaseAtTerminate() }
