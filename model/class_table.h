#ifndef QUILLON_MODEL_CLASS_TABLE_H_
#define QUILLON_MODEL_CLASS_TABLE_H_

#include <functional>
#include <map>
#include <string>

#include "model/registrable.h"

namespace quillon::model {

// Class name to class, in byte order of the name: the order in which the
// classes are filled, listed and handed to the template. Every entry is a
// RegistryClass made in the scan's arena.
using ClassTable = std::map<std::string, Registrable*, std::less<>>;

}  // namespace quillon::model

#endif  // QUILLON_MODEL_CLASS_TABLE_H_
