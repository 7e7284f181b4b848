/* Compiled as C11 with -pedantic -Werror: every C header of the library's
 * interface must be plain C. */
#include "runtime/nativescript/testing/c_binding.h"

#include <stdio.h>
#include <stdlib.h>

#include "runtime/engine/forwarders.h"
#include "runtime/entry/entry_points.h"
#include "runtime/entry/library_api.h"
#include "runtime/log/log_api.h"
#include "runtime/nativescript/callbacks.h"
#include "runtime/nativescript/registration_api.h"

/* The state of one CCounter instance, allocated by create and released by destroy. */
typedef struct counter {
  int64_t total;
} counter;

/* The instance text is the counter's address; the library copies it. */
static char text[32];

/* The returned pointer is to the one shared buffer, which the next create overwrites. calloc makes
   a new total start at 0. */
static const char *create(void *user, godot_object *object, const char *method_data) {
  counter *c = calloc(1, sizeof *c);
  (void)user;
  (void)object;
  (void)method_data;
  snprintf(text, sizeof text, "%p", (void *)c);
  return text;
}

/* Reverses create's snprintf: text written with %p and read with %p in the same process gives the
   same pointer again. */
static counter *counter_of(const char *instance) {
  void *p = NULL;
  sscanf(instance, "%p", &p);
  return p;
}

static void destroy(void *user, godot_object *object, const char *method_data, const char *instance) {
  (void)user;
  (void)object;
  (void)method_data;
  free(counter_of(instance));
}

/* Returns the running total, not the sum of this call: with a total of 4 and arguments 2 and 3 it
   stores and returns 9. */
static godot_variant add(void *user, godot_object *object, const char *method_data, const char *instance,
                         int64_t count, godot_variant *const *args) {
  const godot_gdnative_core_api_struct *api = quillon_core_api();
  counter *c = counter_of(instance);
  godot_variant result;
  int64_t i;
  (void)user;
  (void)object;
  (void)method_data;
  /* With a count of 0 the loop is skipped and the call just reports the total. The arguments are
     borrowed, so they are not destroyed here. */
  for (i = 0; i < count; i++) c->total += go_godot_variant_as_int(api, args[i]);
  go_godot_variant_new_int(api, &result, c->total);
  return result;
}

/* Replaces the total, where add increases it. */
static void set_total(void *user, godot_object *object, const char *method_data, const char *instance,
                      godot_variant *value) {
  (void)user;
  (void)object;
  (void)method_data;
  counter_of(instance)->total = go_godot_variant_as_int(quillon_core_api(), value);
}

static godot_variant get_total(void *user, godot_object *object, const char *method_data, const char *instance) {
  godot_variant result;
  (void)user;
  (void)object;
  (void)method_data;
  go_godot_variant_new_int(quillon_core_api(), &result, counter_of(instance)->total);
  return result;
}

/* Runs as an init list entry; ok is the user pointer stored beside it. */
void c_binding_register(void *ok) {
  quillon_property_attributes total = {GODOT_METHOD_RPC_MODE_DISABLED, GODOT_VARIANT_TYPE_INT, 0, NULL, 7, NULL};
  quillon_signal_argument changed = {"total", GODOT_VARIANT_TYPE_INT, 0, NULL, 7, NULL};
  bool all = true;
  /* The call stands left of && so that it runs even after an earlier failure; one false result
     keeps `all` false to the end. */
  all = quillon_register_class("CCounter", "Reference", create, destroy, NULL) && all;
  all = quillon_register_method("CCounter", "add", GODOT_METHOD_RPC_MODE_DISABLED, add, NULL) && all;
  all = quillon_register_property("CCounter", "total", &total, set_total, get_total, NULL) && all;
  all = quillon_register_signal("CCounter", "changed", &changed, 1, NULL, 0) && all;
  *(bool *)ok = all;
}

/* Static, so its address stays valid when the init list runs after c_binding_install has returned. */
static bool registered;

void c_binding_install(void) {
  const quillon_init_entry entries[] = {{c_binding_register, &registered}};
  quillon_set_nativescript_init(entries, 1);
}
