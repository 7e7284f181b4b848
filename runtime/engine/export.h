/* Symbol visibility of libquillon.
 *
 * The library is compiled with hidden visibility by default, so that only
 * what a GDNative library needs is exported from libquillon.so. Every
 * function of the C call layer (and later the entry points and callbacks that
 * the engine looks up by name) carries QUILLON_EXPORT. */
#ifndef QUILLON_RUNTIME_ENGINE_EXPORT_H_
#define QUILLON_RUNTIME_ENGINE_EXPORT_H_

#ifdef _WIN32
/* A DLL exports what is marked so; visibility means nothing there. */
#define QUILLON_EXPORT __declspec(dllexport)
#else
#define QUILLON_EXPORT __attribute__((visibility("default")))
#endif

#endif /* QUILLON_RUNTIME_ENGINE_EXPORT_H_ */
