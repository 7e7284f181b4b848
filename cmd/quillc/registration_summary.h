#ifndef QUILLON_CMD_QUILLC_REGISTRATION_SUMMARY_H_
#define QUILLON_CMD_QUILLC_REGISTRATION_SUMMARY_H_

#include <ostream>
#include <string>
#include <string_view>

#include "model/registrable.h"

namespace quillc {

// The name the engine knows a class by: its alias, else its Go name.
std::string EngineName(std::string_view go_name, const quillon::model::Registrable& registrable);

// The engine class it extends: its base without "godot.", else Reference.
std::string EngineBase(const quillon::model::Registrable& registrable);

// The build command's line for one class, with what generated code
// registers (members without a conversion left out):
//   registered Hero (KinematicBody2D): 4 methods, 5 properties, 1 signal
void WriteRegistrationLine(std::ostream& out, std::string_view go_name,
                           const quillon::model::Registrable& registrable);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_REGISTRATION_SUMMARY_H_
