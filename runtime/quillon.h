/* libquillon's C interface in one include, for a GDNative library written in
 * C or in any language that calls C:
 *
 *   #include <quillon/quillon.h>
 *
 * the engine's types and API tables (engine/godot_api.h), the init and
 * terminate lists, the debug switch and the core table
 * (entry/library_api.h), the engine console (log/log_api.h), and class
 * registration (nativescript/registration_api.h).
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_QUILLON_H_
#define QUILLON_RUNTIME_QUILLON_H_

#include <quillon/engine/godot_api.h>
#include <quillon/entry/library_api.h>
#include <quillon/log/log_api.h>
#include <quillon/nativescript/registration_api.h>

#endif /* QUILLON_RUNTIME_QUILLON_H_ */
