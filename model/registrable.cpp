#include "model/registrable.h"

namespace quillon::model {

// Defined here so that the interface's type information lives in one
// object file.
Registrable::~Registrable() = default;

}  // namespace quillon::model
