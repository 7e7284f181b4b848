// The count that the typed call helpers keep of the calls they refused
// (calls.h): one for the package, which Go reads without a call into C.
#include "calls.h"

uint64_t quillon_refused_calls;
