/* Symbol visibility of libquillon.
 *
 * The library is compiled with hidden visibility by default. What a GDNative
 * library exports to the engine and to other code, the entry points the
 * engine looks up by name (godot_*) and the library's C interface
 * (quillon_*), carries QUILLON_EXPORT. The C call layer and the instance
 * callbacks (go_*, cgo_*) carry QUILLON_LINK_ONLY: a binding that links
 * libquillon.a calls them and hands their addresses to the engine, but no
 * shared library exports them, neither libquillon.so nor a library that
 * holds libquillon.a. */
#ifndef QUILLON_RUNTIME_ENGINE_EXPORT_H_
#define QUILLON_RUNTIME_ENGINE_EXPORT_H_

#ifdef _WIN32
/* A DLL exports what is marked so; visibility means nothing there. */
#define QUILLON_EXPORT __declspec(dllexport)
#define QUILLON_LINK_ONLY
#else
#define QUILLON_EXPORT __attribute__((visibility("default")))
#define QUILLON_LINK_ONLY __attribute__((visibility("hidden")))
#endif

#endif /* QUILLON_RUNTIME_ENGINE_EXPORT_H_ */
