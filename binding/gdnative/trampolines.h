/* Registration with the Go package's trampolines (trampolines.c) as the
 * callbacks; index is the registered Go function's place in its table. */
#ifndef QUILLON_BINDING_GDNATIVE_TRAMPOLINES_H_
#define QUILLON_BINDING_GDNATIVE_TRAMPOLINES_H_

#include <stdbool.h>
#include <stdint.h>

#include <quillon/nativescript/registration_api.h>

bool quillon_go_register_class(const char *name, const char *base, uintptr_t index, bool tool);
bool quillon_go_register_method(const char *class_name, const char *method, godot_method_rpc_mode rpc_mode,
                                uintptr_t index);
bool quillon_go_register_property(const char *class_name, const char *path,
                                  const quillon_property_attributes *attributes, uintptr_t index);

/* Set (non-zero) while work waits for the engine's main thread: references
 * to give back, functions queued to run there. Each callback that runs on
 * the main thread lets Go drain the queue first when it is set. */
extern int quillon_go_main_work;

/* Whether the calling thread is the engine's main thread: the one that ran
 * godot_nativescript_init. False before that. */
bool quillon_go_on_main_thread(void);

/* The OS's identifier of the calling thread. */
int64_t quillon_go_thread_id(void);

#endif /* QUILLON_BINDING_GDNATIVE_TRAMPOLINES_H_ */
