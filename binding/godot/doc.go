// Package godot holds the engine's classes as Go types, for user structs to
// embed as their base and for engine objects that Go code handles.
//
// Object is the root: it knows its engine object (once attached, which the
// generated create wrapper does for a registered struct) and offers the
// dynamic calls that every engine object takes: Call, Get, Set, EmitSignal
// and GetNode. Each class type embeds its engine base class, so a struct
// that embeds KinematicBody2D reaches all of them on itself.
package godot
