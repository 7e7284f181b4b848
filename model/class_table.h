#ifndef QUILLON_MODEL_CLASS_TABLE_H_
#define QUILLON_MODEL_CLASS_TABLE_H_

#include <functional>
#include <map>
#include <string>

#include "model/registrable.h"

namespace gdnative::registry {

// Class name to class, in byte order of the name: the order in which the
// classes are filled, listed and handed to the template. Every entry is a
// registryClass made in the scan's arena.
using ClassTable = std::map<std::string, Registrable*, std::less<>>;

}  // namespace gdnative::registry

#endif  // QUILLON_MODEL_CLASS_TABLE_H_
