// Package binding is the compile-time surface of the quillon Go binding
// that generated registration code is checked against in tests: it declares
// every name that the code template and the model's fragments write, with
// types that make correct generated code compile and wrong code fail. It is
// not a runtime: nothing here talks to an engine.
package binding
