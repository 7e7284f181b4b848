// Package godot holds the engine's classes as Go types, for user structs to
// embed as their base and for engine objects that Go code handles.
//
// Finding a class: the engine class Sprite is the Go type Sprite
// (NewSprite makes one; a method that takes one takes a SpriteClass); a
// singleton is a function (Input(), OS()). The engine's methods, constants,
// enums and signals are members in CamelCase: set_position is SetPosition,
// Node's NOTIFICATION_READY is NodeNotificationReady, its enum PauseMode is
// NodePauseMode, its signal "ready" is NodeSignalReady. `go doc
// godot.Sprite` lists a class.
//
// Naming: engine names become CamelCase, and a class's name is written
// once: an enum or constant whose own name repeats the class's keeps it
// once (Timer::TimerProcessMode is TimerProcessMode, not
// TimerTimerProcessMode). The whole rule is under Names below.
//
// Lifetimes: a Go value of a class stands for the engine object, it is not
// a copy. A reference-counted object (Reference and below: resources,
// images) lives while Go or the engine holds it; any other object lives
// until it is freed (Free, QueueFree) or its parent frees it. See
// Lifetimes below.
//
// Object is the root: it knows its engine object (once attached, which the
// generated create wrapper does for a registered struct) and offers the
// dynamic calls that every engine object takes: Call, Get, Set, EmitSignal
// and GetNode. Each returns the engine's refusal as an error: a
// *gdnative.CallError for a call the engine refuses, a
// *gdnative.MissingError for a signal, property or node the object does not
// have. Each class type embeds its engine base class, so a struct that
// embeds KinematicBody2D reaches all of them on itself.
//
// # Typed classes
//
// Every other class of the engine, with its methods, constants, enums and
// signal names, is generated from the engine's API description by
// cmd/godotgen (the files *.gen.go; `make godot-package` regenerates them,
// and a test fails when they are stale):
//
//	p.SetPosition(gdnative.Vector2{X: 10, Y: 20})
//	sprite := godot.NewSprite()
//	p.AddChild(sprite, false)
//	if godot.Input().IsActionPressed("jump") { ... }
//	node.SetPauseMode(godot.NodePauseModeProcess)
//
// Parameters and results take the engine's value types from gdnative
// (String as a Go string, int as int64, float as float64, Variant as
// gdnative.Variant, Array and Dictionary and the pool arrays as gdnative's
// slices), enums as their named type (NodePauseMode), objects as their
// class: a method that takes a Node takes a NodeClass, which *Node and every
// type embedding Node satisfy, and a method that returns a Node returns a
// *Node, nil for none. A method with varargs takes them as
// ...gdnative.Variant.
//
// An integer parameter takes an enum type where the API description ties
// it to one: the value of a setter whose getter returns the enum (the
// getter named by the same property of the class, or set_x paired with
// get_x or is_x: SetPauseMode takes a NodePauseMode as GetPauseMode
// returns one), and a parameter named as an enum of its class or of a base
// class (Image.Create's format takes an ImageFormat, Light.GetParam's param
// a LightParam). An untyped constant still converts (SetPauseMode(1)); an
// int64 variable needs a conversion (NodePauseMode(mode)).
//
// A property is read and written through its getter and setter methods;
// the doc comment of each names the property. Each method finds its engine
// method bind once, on first use, and calls it with ptrcall; a method the
// engine lacks panics with its name, and so does a call on a value that
// stands for no object, or one made before the engine has initialised the
// library (the binding's callbacks report the panic on the engine console).
// Node.GetNode is written by hand: it returns the node and a
// *gdnative.MissingError for a path that leads to none (GetNodeOrNull is
// the engine's form: nil, and nothing logged).
//
// Left out: the engine's virtual methods (_ready, _process, ...: a
// registered struct implements them as VReady, VProcess, ...), its internal
// methods (names starting with "_"), and Object.get_script and set_script,
// whose script argument ptrcall cannot pass; Call reaches them all.
//
// # Names
//
// A method, constant or enum value is its engine name in CamelCase:
// set_position becomes SetPosition, NOTIFICATION_READY NotificationReady
// (a name in capitals only keeps only each word's first capital). A class
// keeps its name without leading underscores (_OS is OS); its constants and
// enum values take the class as prefix (NodeNotificationReady,
// NodePauseModeInherit), its enums too (NodePauseMode), its signals the
// prefix and the word Signal (NodeSignalReady = "ready"). The constants of
// the global scope have no prefix (KeyEscape, ErrFileNotFound). A
// singleton is a function of its name (Input, OS, Engine, ResourceLoader).
// Parameters are in lower camel case (legibleUniqueName).
//
// A repeated prefix is dropped: when an enum's or constant's own CamelCase
// name begins with the class's name (letters compared without regard to
// case) followed by a capital letter, that beginning is not written again
// after the prefix. So Timer::TimerProcessMode is TimerProcessMode and its
// TIMER_PROCESS_IDLE is TimerProcessIdle, Camera2D::CAMERA2D_PROCESS_IDLE
// is Camera2DProcessIdle, UPNP::UPNP_RESULT_SUCCESS is UPNPResultSuccess.
// The short name is taken only when no other name of the package would be
// the same (another member's name, a class, a constructor, a global
// constant, a signal name); otherwise the member keeps the long name, so
// that the names of one API description are the same at every generation.
//
// One rule settles clashes: names are taken in a fixed order, and a name
// already taken gets an underscore appended until it is free. In the
// package scope the order is the hand-written names of this package, the
// singleton functions, the class types, their interfaces (NodeClass), the
// constructors (NewNode), the enum types, the global constants, the class
// constants and enum values, and the signal names; so the class of a
// singleton has the underscore (the type of OS() is OS_). In a class's
// methods the embedded base's name, the As method (AsNode) and the method
// names go vet holds to standard signatures (Seek, ReadByte, ...) come
// first: File.seek is Seek_. In a parameter list Go's keywords and
// predeclared identifiers come first: type is type_. A method written by
// hand in this package (Node.GetNode) replaces the generated one.
//
// # Lifetimes
//
// A Go value of a class stands for the engine object; it is not a copy.
// Reference-counted classes (Reference and below) hold a reference, shared
// with the copies of their EngineObject and given back once Go's garbage
// collector has dropped them all; NewImage and the like create them with
// that one reference. What Go no longer reaches when the engine exits is
// given back then. Other objects live as the engine decides: NewSprite
// creates one that lives until it is freed (Free, QueueFree) or its parent
// frees it. ObjectAs casts to a class type after asking the engine whether
// the object is of that class.
//
// A value keeps its object's instance ID, and every call first checks that
// the object still lives: a call on an object freed since panics with
// "previously freed" (reported by the binding's callbacks). The check is
// one load from memory that the engine clears as it frees the object, with
// no question to the engine's object table. Reference-counted objects, and
// objects first seen off the engine's main thread, have no such memory:
// calls on them ask the engine, unless the value holds one of the object's
// references or is a live instance's own.
// Free goes through the engine's own free, which refuses a locked object
// (one inside its own method); Free on a reference-counted object panics.
//
// # For generated code
//
// The functions whose names begin with Generated (GeneratedClassName,
// GeneratedObjectProperty, GeneratedObjectVariant) and Object.AttachObject
// are called by the registration code that quillc generates; game code has
// no use for them.
package godot
