package godot

import (
	"fmt"
	"reflect"

	"quillon.local/binding/gdnative"
)

// GoInstance returns the Go value behind o as T when o's script is one of
// this library's registered classes and its value is a T (the pointer type
// the class's constructor returns, such as *Player). It reports false, with
// a zero T, for a nil o, an object without such a script, and a value of
// another type. The result is the instance itself, not a copy: what the
// engine calls on the object sees what Go sets in it.
//
//	node := m.EnemyScene.Instance(0)
//	enemy, ok := godot.GoInstance[*Enemy](node)
func GoInstance[T any](o Class) (T, bool) {
	var zero T
	ref := ptrOf(o)
	ref.check()
	if ref.p == nil {
		return zero, false
	}
	v, ok := gdnative.InstanceOf(gdnative.ObjectAt(ref.p))
	if !ok {
		return zero, false
	}
	t, ok := v.(T)
	return t, ok
}

// GetNodeAs returns the node at path from from (as Node.GetNode finds it)
// as T: an engine class type of this package (*Timer, *Label), the node's
// engine class or a class it derives from, or the pointer type of one of
// this library's registered classes (*Player), which the node's script must
// be. A path that leads to no node gives GetNode's *gdnative.MissingError;
// a node of another class gives an error naming the path, the class asked
// for and the node's own:
//
//	get_node: the node at "HUD/Message" is a Button, not a Label
func GetNodeAs[T Class](from NodeClass, path gdnative.NodePath) (T, error) {
	var zero T
	node, err := from.AsNode().GetNode(path)
	if err != nil {
		return zero, err
	}
	if t, ok := GoInstance[T](node); ok {
		return t, nil
	}
	if t, ok := ObjectAs[T](node); ok {
		return t, nil
	}
	return zero, fmt.Errorf("get_node: the node at %q is a %s, not a %s", string(path), nodeKind(node), typeName[T]())
}

// typeName is T's name for a message: the engine class for a class type of
// this package, the Go type otherwise.
func typeName[T Class]() string {
	var zero T
	t := reflect.TypeOf(zero)
	if t != nil && t.Kind() == reflect.Pointer && t.Elem().PkgPath() == packagePath {
		return zero.className()
	}
	return fmt.Sprintf("%T", zero)
}

// nodeKind is node's engine class, and the Go type behind it when its
// script is one of this library's classes.
func nodeKind(node *Node) string {
	if v, ok := gdnative.InstanceOf(node.EngineObject()); ok {
		return fmt.Sprintf("%s (%T)", node.GetClass(), v)
	}
	return node.GetClass()
}
