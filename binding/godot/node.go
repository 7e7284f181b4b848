package godot

import "quillon.local/binding/gdnative"

// GetNode returns the node at path, relative to o or absolute
// ("/root/Main"), as the engine's Node.get_node finds it. A path that leads
// to no node gives nil and a *gdnative.MissingError naming the path, and
// the engine logs nothing; GetNodeOrNull is the form without error.
func (o *Node) GetNode(path gdnative.NodePath) (*Node, error) {
	if !o.HasNode(path) {
		return nil, &gdnative.MissingError{Op: "get_node", Class: o.GetClass(), What: "node", Name: string(path)}
	}
	return o.GetNodeOrNull(path), nil
}
