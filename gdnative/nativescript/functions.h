// The six kinds of function that user code registers for the engine's
// callbacks, one registry each (registries.h).
//
// Texts arrive as ZStringViews of zero-terminated bytes, valid only during
// the call: the method-data text of the callback's record and the instance
// text that the class's create function returned. A function that declares
// std::string_view parameters instead gets the same bytes, counted for it.
// The list of arguments points into the engine's own variants, borrowed for
// the call. Copy whatever is to be kept.
//
// Each type is a Callable (callable.h): a function pointer, a lambda or any
// function object that takes these parameters.
#ifndef QUILLON_GDNATIVE_NATIVESCRIPT_FUNCTIONS_H_
#define QUILLON_GDNATIVE_NATIVESCRIPT_FUNCTIONS_H_

#include <cstdint>
#include <string>

#include "gdnative/nativescript/callable.h"
#include "gdnative/nativescript/object.h"
#include "gdnative/nativescript/variant.h"
#include "gdnative/nativescript/z_string_view.h"

namespace gdnative::nativescript {

// Makes a new instance; returns its instance text, which the engine keeps as
// the instance's user data (up to its first zero byte) and hands back to
// every later callback of the instance.
using CreateFunc = Callable<std::string(Object object, ZStringView methodData)>;

// Ends an instance.
using DestroyFunc = Callable<void(Object object, ZStringView methodData, ZStringView instance)>;

// Called when the engine drops a callback record with this method data.
using FreeFunc = Callable<void(ZStringView methodData)>;

// Runs a method. count is the engine's argument count, passed on unchanged
// (even when negative); args holds the arguments, and is empty when count is
// 0 or less. The 24 bytes at the returned Variant's base become the call's
// result: the engine takes over that value, so the function must neither
// destroy it nor let the memory go before it has returned. A null base
// gives the engine a nil variant and reports the problem.
using MethodFunc =
    Callable<Variant(Object object, ZStringView methodData, ZStringView instance, intptr_t count, VariantList args)>;

// A method written in C (registration_api.h: quillon_method_func and its
// user pointer), kept beside the MethodFunc that adapts it. The method
// callback calls it directly: it returns its variant by value, straight into
// the engine's result, where a MethodFunc needs a place to return it from.
struct CMethod {
  godot_variant (*func)(void* user, godot_object* object, const char* method_data, const char* instance,
                        int64_t count, godot_variant* const* args) = nullptr;
  void* user = nullptr;
};

// Sets a property to value (the engine's variant, borrowed).
using SetPropertyFunc = Callable<void(Object object, ZStringView methodData, ZStringView instance, Variant value)>;

// Gets a property; the result travels as a MethodFunc's does.
using GetPropertyFunc = Callable<Variant(Object object, ZStringView methodData, ZStringView instance)>;

// A property getter written in C (quillon_get_property_func), kept and
// called as a CMethod is.
struct CGetProperty {
  godot_variant (*func)(void* user, godot_object* object, const char* method_data, const char* instance) = nullptr;
  void* user = nullptr;
};

}  // namespace gdnative::nativescript

#endif  // QUILLON_GDNATIVE_NATIVESCRIPT_FUNCTIONS_H_
