package godot

// The engine classes that the bundled example and the tests embed, each
// embedding its engine base class. Hand-written for now; the engine's API
// description is to give all of them, with their typed methods.

// Reference is a reference-counted Object.
type Reference struct{ Object }

// Node is an element of the scene tree.
type Node struct{ Object }

// CanvasItem is a Node drawn in 2D.
type CanvasItem struct{ Node }

// Node2D is a 2D node with a transform.
type Node2D struct{ CanvasItem }

// Spatial is a 3D node with a transform.
type Spatial struct{ Node }

// CollisionObject2D is a 2D node that takes part in collisions.
type CollisionObject2D struct{ Node2D }

// PhysicsBody2D is a 2D body moved by physics.
type PhysicsBody2D struct{ CollisionObject2D }

// KinematicBody2D is a 2D body moved by code.
type KinematicBody2D struct{ PhysicsBody2D }

// Control is a user-interface node.
type Control struct{ CanvasItem }
