#ifndef QUILLON_SCAN_SIGNALS_H_
#define QUILLON_SCAN_SIGNALS_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/arena.h"
#include "scan/output.h"
#include "model/registry_signal.h"
#include "gosyntax/ast.h"

// Signal discovery: the gdnative.Signal composite literals of a file, with
// their Name, Args and DefaultArgs copied as source text.
//
// Which class a literal belongs to: one that stands in the body of a method
// whose receiver names a class X (X or *X), or in the body of a function
// whose doc comment annotates it as X's constructor or destructor, belongs
// to X alone. Every other literal (a package-level variable, a plain
// function, a method of a type that is no class) belongs to every class.
namespace quillon::scan {

// Whether a name is a registrable class of the package being scanned.
using IsClassName = std::function<bool(std::string_view)>;

// Whether the literal's written type is gdnative.Signal, both names spelled
// exactly so. A literal whose type is implied is not a signal literal.
bool IsSignalLiteral(const gosyntax::CompositeLit* literal);

// The literal as Go source on one line: ", " between elements, ": " between
// key and value, comments left out.
std::string ParseSignalArgs(const gosyntax::CompositeLit* literal);

// A signal literal read into its record, with the warnings that reading it
// prints, in the order it prints them (each ends with a line break).
struct SignalReading {
  const model::RegistrySignal* record;
  std::vector<std::string> warnings;
};

// Reads the keyed elements Name, Args and DefaultArgs in order, a later one
// overwriting an earlier one; positional elements and other keys are
// ignored. Name is the value's literal text as written (quotes included);
// a value that is no basic literal (a constant, a concatenation) gives its
// source text. An Args or DefaultArgs value that is no composite literal
// gives the empty literal of its type and a warning naming the signal as
// far as known at that point.
SignalReading ReadSignalLiteral(const gosyntax::CompositeLit* literal, base::Arena& arena);

// The names that the literals in the body of a function may belong to:
// its receiver's type (T or *T), then the names of its constructor and
// destructor annotations in comment order.
struct SignalOwnerCandidates {
  std::string receiver;                // or ""
  std::vector<std::string> annotated;  // readable annotations, each naming one
};
SignalOwnerCandidates OwnerCandidatesOf(const gosyntax::FuncDecl& function);

// The first candidate that is a class (the receiver first), or "" when the
// literals belong to every class.
std::string ResolveSignalOwner(const SignalOwnerCandidates& candidates, const IsClassName& is_class);

// Calls `visit` for every signal literal of the file, in the order of a
// depth-first walk (source order, literals nested in literals included),
// with the function declaration whose body holds it, or null for a literal
// outside any function body.
void ForEachSignalLiteral(
    const gosyntax::File& file,
    const std::function<void(const gosyntax::CompositeLit*, const gosyntax::FuncDecl* body_of)>& visit);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_SIGNALS_H_
