package util

// init is fine in a package without registrable classes.
func init() {}

// Helper is annotated, but as a type that is no struct.
//
// godot::register
type Helper int
