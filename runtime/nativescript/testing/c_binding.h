/* A binding written in C against libquillon's C interface, for the test that
 * the interface is usable from C (compiled as strict C11). */
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_TESTING_C_BINDING_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_TESTING_C_BINDING_H_

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Names c_binding_register as the init list's one function. */
void c_binding_install(void);
/* Registers the class "CCounter" (base "Reference"): method "add" adds its
 * integer arguments to the instance's total and returns it; property
 * "total"; signal "changed(total: int)". Sets *ok to whether every
 * registration succeeded. */
void c_binding_register(void *ok);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_NATIVESCRIPT_TESTING_C_BINDING_H_ */
