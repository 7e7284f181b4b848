#ifndef QUILLON_TESTS_GENERATE_MODEL_JSON_H_
#define QUILLON_TESTS_GENERATE_MODEL_JSON_H_

#include <string>

#include "scan/package_index.h"

namespace generatetest {

// The registry model of one package as the JSON that gorender (the Go
// reference renderer next to this file) reads: the same classes, members
// and texts that the template reaches through the records' operations.
std::string ModelJson(const std::string& package, const quillon::scan::ClassTable& classes);

}  // namespace generatetest

#endif  // QUILLON_TESTS_GENERATE_MODEL_JSON_H_
