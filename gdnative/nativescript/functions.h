// The six kinds of function that user code registers for the engine's
// callbacks, one registry each (registries.h).
//
// Texts arrive as views of zero-terminated bytes (data()[size()] is a zero
// byte), valid only during the call: the method-data text of the callback's
// record and the instance text that the class's create function returned.
// The list of arguments points into the engine's own variants, borrowed for
// the call. Copy whatever is to be kept.
#ifndef QUILLON_GDNATIVE_NATIVESCRIPT_FUNCTIONS_H_
#define QUILLON_GDNATIVE_NATIVESCRIPT_FUNCTIONS_H_

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "gdnative/nativescript/object.h"
#include "gdnative/nativescript/variant.h"

namespace gdnative::nativescript {

// Makes a new instance; returns its instance text, which the engine keeps as
// the instance's user data (up to its first zero byte) and hands back to
// every later callback of the instance.
using CreateFunc = std::function<std::string(Object object, std::string_view methodData)>;

// Ends an instance.
using DestroyFunc = std::function<void(Object object, std::string_view methodData, std::string_view instance)>;

// Called when the engine drops a callback record with this method data.
using FreeFunc = std::function<void(std::string_view methodData)>;

// Runs a method. count is the engine's argument count, passed on unchanged
// (even when negative); args holds the arguments, and is empty when count is
// 0 or less. The 24 bytes at the returned Variant's base become the call's
// result: the engine takes over that value, so the function must neither
// destroy it nor let the memory go before it has returned. A null base
// gives the engine a nil variant and reports the problem.
using MethodFunc = std::function<Variant(Object object, std::string_view methodData, std::string_view instance,
                                         intptr_t count, std::span<const Variant> args)>;

// Sets a property to value (the engine's variant, borrowed).
using SetPropertyFunc =
    std::function<void(Object object, std::string_view methodData, std::string_view instance, Variant value)>;

// Gets a property; the result travels as a MethodFunc's does.
using GetPropertyFunc = std::function<Variant(Object object, std::string_view methodData, std::string_view instance)>;

}  // namespace gdnative::nativescript

#endif  // QUILLON_GDNATIVE_NATIVESCRIPT_FUNCTIONS_H_
