// libquillon's C++ class API in one include, for a GDNative library written
// in C++:
//
//   #include <quillon/quillon.hpp>
//
// the C interface (quillon.h), NativeScript classes as plain C++ classes
// (classes/class_builder.h, with SetNativeScriptInit and
// SetNativeScriptTerminate), the engine console (classes/console.h), signals
// (classes/emit_signal.h) and the conversions between C++ values and engine
// variants (classes/variant_conversion.h).
#ifndef QUILLON_RUNTIME_QUILLON_HPP_
#define QUILLON_RUNTIME_QUILLON_HPP_

#include <quillon/quillon.h>
#include <quillon/classes/class_builder.h>
#include <quillon/classes/console.h>
#include <quillon/classes/emit_signal.h>
#include <quillon/classes/variant_conversion.h>

#endif  // QUILLON_RUNTIME_QUILLON_HPP_
