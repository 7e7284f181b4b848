#ifndef QUILLON_GOTEMPLATE_FORMAT_H_
#define QUILLON_GOTEMPLATE_FORMAT_H_

#include <span>
#include <string>
#include <string_view>

#include "gotemplate/value.h"

// Go's fmt.Sprint, Sprintln and Sprintf over Values: the verbs
// %v %+v %#v %T %t %d %b %o %O %x %X %c %q %U %e %E %f %F %g %G %s %p %%,
// width, precision, argument indexes, the flags - + # 0 and space, and the
// %!verb(type=value) forms for mismatches. Each argument is taken as a Go
// `any`: invalid and nil values are a nil argument.
//
// Objects print through their String operation when they have one (for
// v s x X q, as Go calls a Stringer); otherwise, having no visible fields,
// as "&{}". Functions print as an address, as Go prints them.
namespace gotemplate::format {

void Sprint(std::string* out, std::span<const Value> args);
void Sprintln(std::string* out, std::span<const Value> args);
void Sprintf(std::string* out, std::string_view format, std::span<const Value> args);

// Go's fmt.Sprint of a single value.
void Print(std::string* out, const Value& value);

}  // namespace gotemplate::format

#endif  // QUILLON_GOTEMPLATE_FORMAT_H_
