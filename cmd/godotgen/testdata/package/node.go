package godot

import "quillon.local/binding/gdnative"

// GetNode is written by hand, so Node.get_node is not generated.
func (o *Node) GetNode(path gdnative.NodePath) (*Node, error) { return nil, nil }
