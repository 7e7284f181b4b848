#ifndef QUILLON_CMD_QUILLC_CLASS_REPORT_H_
#define QUILLON_CMD_QUILLC_CLASS_REPORT_H_

#include <ostream>
#include <string_view>

#include "model/registrable.h"

namespace quillc {

// The list command's entry for one class:
//   Found Structure: NAME(BASE)        "(BASE)" only with a base, no space
//   \tProperties:\n\t\tNAME\n...       only with properties
//   \tConstructor:\n\t\tSIGNATURE\n    always, the signature possibly empty
//   \tDestructor:\n\t\tSIGNATURE\n     always
//   \tMethods:\n\t\tSIGNATURE\n...     only with methods
//   \tSignals:\n\t\tsignal NAME...     only with signals, all on one line
//   \n                                 always: ends the signals' line, or
//                                      leaves an empty line
void WriteClassEntry(std::ostream& out, std::string_view name, const quillon::model::Registrable& registrable);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_CLASS_REPORT_H_
