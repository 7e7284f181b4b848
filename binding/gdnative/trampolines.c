// The C functions whose addresses libquillon's registration API gets: each
// passes the engine's call on to the exported Go function of its kind
// (callbacks.go), with the user pointer that registration gave, which is
// the index of the registered Go function.
#include "_cgo_export.h"
#include "trampolines.h"

#include <stdbool.h>
#include <stdlib.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <quillon/entry/library_api.h>

// Go lends an M to a thread that it did not create (every engine thread) for
// each call into Go, and takes it back after. When the thread has no signal
// stack, Go sets one up for the call and takes it down again: two system
// calls of the few that a call costs. So every engine thread that calls
// into Go gets a signal stack of its own on its first call, which Go then
// uses; it is freed when the thread ends. Windows has no signal stacks (Go
// handles exceptions there without one), so a call just goes in.
#ifdef _WIN32
static inline void enter_go(void) {}
#else
enum { kSignalStackSize = 64 * 1024 };
static __thread bool signal_stack_checked;
static pthread_key_t signal_stack_key;
static pthread_once_t signal_stack_key_once = PTHREAD_ONCE_INIT;

static void free_signal_stack(void *memory) {
  stack_t off = {.ss_flags = SS_DISABLE};
  sigaltstack(&off, NULL);
  free(memory);
}

static void make_signal_stack_key(void) { pthread_key_create(&signal_stack_key, free_signal_stack); }

static void give_thread_signal_stack(void) {
  signal_stack_checked = true;
  stack_t current;
  if (sigaltstack(NULL, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
  stack_t stack = {.ss_sp = malloc(kSignalStackSize), .ss_size = kSignalStackSize};
  if (stack.ss_sp == NULL) return;
  if (sigaltstack(&stack, NULL) != 0) {
    free(stack.ss_sp);
    return;
  }
  // Should the key fail, the stack stays until the process ends.
  if (pthread_once(&signal_stack_key_once, make_signal_stack_key) == 0) {
    pthread_setspecific(signal_stack_key, stack.ss_sp);
  }
}

static inline void enter_go(void) {
  if (!signal_stack_checked) give_thread_signal_stack();
}
#endif

// The engine's main thread, as the one that ran godot_nativescript_init:
// only that thread has the flag set.
static __thread bool is_main_thread;

int quillon_go_main_work;

bool quillon_go_on_main_thread(void) { return is_main_thread; }

int64_t quillon_go_thread_id(void) {
#ifdef _WIN32
  return (int64_t)GetCurrentThreadId();
#else
  return (int64_t)syscall(SYS_gettid);
#endif
}

// Called on the way into a method or property callback: the queue of the
// main thread is drained before the call when work waits and this is the
// main thread. Instance creation and destruction do not drain: the engine
// is in the middle of making or freeing an object then.
static inline void enter_go_draining(void) {
  enter_go();
  if (__atomic_load_n(&quillon_go_main_work, __ATOMIC_ACQUIRE) && quillon_go_on_main_thread()) {
    quillonGoDrainMain();
  }
}

// The instance text that create returns must stay readable until libquillon
// has copied it, right after the call; one buffer per thread is enough.
static __thread char instance_text[32];

static const char *create_trampoline(void *user, godot_object *object, const char *method_data) {
  (void)method_data;
  enter_go();
  quillonGoCreate((uintptr_t)user, object, instance_text);
  return instance_text;
}

static void destroy_trampoline(void *user, godot_object *object, const char *method_data, const char *instance) {
  (void)method_data;
  enter_go();
  quillonGoDestroy((uintptr_t)user, object, (char *)instance);
}

static godot_variant method_trampoline(void *user, godot_object *object, const char *method_data,
                                       const char *instance, int64_t count, godot_variant *const *args) {
  (void)method_data;
  godot_variant result;
  enter_go_draining();
  quillonGoMethod((uintptr_t)user, (char *)instance, count, (godot_variant **)args, &result);
  return result;
}

static void set_trampoline(void *user, godot_object *object, const char *method_data, const char *instance,
                           godot_variant *value) {
  (void)object;
  (void)method_data;
  enter_go_draining();
  quillonGoSetProperty((uintptr_t)user, (char *)instance, value);
}

static godot_variant get_trampoline(void *user, godot_object *object, const char *method_data,
                                    const char *instance) {
  (void)object;
  (void)method_data;
  godot_variant result;
  enter_go_draining();
  quillonGoGetProperty((uintptr_t)user, (char *)instance, &result);
  return result;
}

static void init_trampoline(void *user) {
  (void)user;
  is_main_thread = true;
  enter_go();
  quillonGoNativeScriptInit();
}

static void terminate_trampoline(void *user) {
  (void)user;
  enter_go();
  quillonGoNativeScriptTerminate();
}

// Runs when the library is loaded, before the engine can call
// godot_nativescript_init. It adds one function to each of the init and
// terminate lists, which calls into Go, after any that C++ classes of the
// same library added (and before those added later); a call into Go waits
// until every
// package of the library has been initialised, so the functions that the
// game hands to SetNativeScriptInit from its init functions are known by
// then, whatever the order in which the engine and Go's start-up get to run.
__attribute__((constructor)) static void install_nativescript_hooks(void) {
  const quillon_init_entry init = {init_trampoline, NULL};
  quillon_add_nativescript_init(&init, 1);
  const quillon_init_entry terminate = {terminate_trampoline, NULL};
  quillon_add_nativescript_terminate(&terminate, 1);
}

bool quillon_go_register_class(const char *name, const char *base, uintptr_t index, bool tool) {
  if (tool) {
    return quillon_register_tool_class(name, base, create_trampoline, destroy_trampoline, (void *)index);
  }
  return quillon_register_class(name, base, create_trampoline, destroy_trampoline, (void *)index);
}

bool quillon_go_register_method(const char *class_name, const char *method, godot_method_rpc_mode rpc_mode,
                                uintptr_t index) {
  return quillon_register_method(class_name, method, rpc_mode, method_trampoline, (void *)index);
}

bool quillon_go_register_property(const char *class_name, const char *path,
                                  const quillon_property_attributes *attributes, uintptr_t index) {
  return quillon_register_property(class_name, path, attributes, set_trampoline, get_trampoline, (void *)index);
}
