#include "model/registrable.h"

namespace gdnative::registry {

// Defined here so that the interface's type information lives in one
// object file.
Registrable::~Registrable() = default;

}  // namespace gdnative::registry
