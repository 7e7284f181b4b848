package game

import "C"

// Called from C by the loops of callback.go (a file with an export may
// declare no C functions of its own).
//
//export quillonBenchEmpty
func quillonBenchEmpty() {}
