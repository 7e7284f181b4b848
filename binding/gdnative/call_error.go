package gdnative

import "fmt"

// CallErrorCode is the engine's reason for refusing a call, as its variant
// call reports it.
type CallErrorCode int

// The engine's call errors.
const (
	CallOK               CallErrorCode = iota // the call was made
	CallInvalidMethod                         // the object has no such method
	CallInvalidArgument                       // an argument is of the wrong type
	CallTooManyArguments                      // more arguments than the method takes
	CallTooFewArguments                       // fewer arguments than the method needs
	CallInstanceIsNull                        // the call was made on no object
)

var callErrorText = [...]string{
	CallOK:               "no error",
	CallInvalidMethod:    "no such method",
	CallInvalidArgument:  "invalid argument",
	CallTooManyArguments: "too many arguments",
	CallTooFewArguments:  "too few arguments",
	CallInstanceIsNull:   "no instance",
}

// String returns the code in words ("no such method").
func (c CallErrorCode) String() string {
	if c >= 0 && int(c) < len(callErrorText) {
		return callErrorText[c]
	}
	return fmt.Sprintf("engine call error %d", int(c))
}

// CallError is the engine's reason for refusing a call through a method
// bind.
type CallError struct {
	Method   string        // "Class.method", or the method's name for a dynamic call
	Code     CallErrorCode // why
	Argument int           // the argument at fault (from 0), for CallInvalidArgument
	Expected VariantType   // the type that argument should have, for CallInvalidArgument
}

// Error says, in words, which call the engine refused and why: "call of
// Node.add_child: argument 1 should be of type Object".
func (e *CallError) Error() string {
	if e.Code == CallInvalidArgument {
		return fmt.Sprintf("call of %s: argument %d should be of type %v", e.Method, e.Argument+1, e.Expected)
	}
	return fmt.Sprintf("call of %s: %v", e.Method, e.Code)
}
