// Package typed is a Go class that calls the engine through the typed
// classes of package godot; tests/typed drives it inside the engine.
package typed

import (
	"fmt"
	"runtime"
	"strings"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Checker is a node that makes, finds, connects, loads and frees engine
// objects through typed calls.
//
// godot::register
type Checker struct {
	godot.Node2D

	sprite   *godot.Sprite
	watched  *godot.Node
	image    *godot.Image
	resource *godot.Resource
	renamed  []string
}

// AddSprite adds a child Sprite named "Sprite", moves it and reads its
// position back.
func (c *Checker) AddSprite() gdnative.Vector2 {
	s := godot.NewSprite()
	s.SetName("Sprite")
	c.AddChild(s, false)
	s.SetPosition(gdnative.Vector2{X: 3, Y: 4})
	c.sprite = s
	return s.GetPosition()
}

// FindSprite finds the sprite by its path and casts it: to a Sprite, which
// it is, and to a Camera2D, which it is not; a missing node is nil.
func (c *Checker) FindSprite() gdnative.String {
	n, _ := c.GetNode("Sprite")
	s, isSprite := godot.ObjectAs[*godot.Sprite](n)
	_, isCamera := godot.ObjectAs[*godot.Camera2D](n)
	missing := c.GetNodeOrNull("Missing")
	_, castNil := godot.ObjectAs[*godot.Sprite](missing)
	return gdnative.String(fmt.Sprintf("%s sprite=%v at %v camera=%v missing=%v cast=%v",
		n.GetName(), isSprite, s.GetPosition(), isCamera, missing == nil, castNil))
}

// PauseModes sets the node's pause mode through its typed setter, with the
// enum and with a plain integer constant, and a Timer's process mode, whose
// enum drops the repeated class name; each is read back.
func (c *Checker) PauseModes() gdnative.String {
	c.SetPauseMode(godot.NodePauseModeProcess)
	withEnum := c.GetPauseMode()
	c.SetPauseMode(1)
	withConstant := c.GetPauseMode()
	c.SetPauseMode(godot.NodePauseModeInherit)
	t := godot.NewTimer()
	t.SetTimerProcessMode(godot.TimerProcessPhysics)
	timer := t.GetTimerProcessMode()
	t.Free()
	return gdnative.String(fmt.Sprintf("enum=%v constant=%v stop=%v timer physics=%v",
		withEnum == godot.NodePauseModeProcess, withConstant, withConstant == godot.NodePauseModeStop,
		timer == godot.TimerProcessPhysics))
}

// EngineVersion reads Engine.get_version_info(), a Dictionary.
func (c *Checker) EngineVersion() gdnative.String {
	info := godot.Engine().GetVersionInfo()
	var major, minor any
	for _, e := range info {
		switch fmt.Sprint(e.Key) {
		case "major":
			major = e.Value
		case "minor":
			minor = e.Value
		}
	}
	return gdnative.String(fmt.Sprintf("%v.%v", major, minor))
}

// Collections joins a group and reads the groups and children back as
// Arrays. The engine orders a node's groups by where their names are in
// memory, so the new one is looked for, not taken from a place.
func (c *Checker) Collections() gdnative.String {
	c.AddToGroup("checkers", false)
	joined := false
	for _, g := range c.GetGroups() {
		joined = joined || g == "checkers"
	}
	return gdnative.String(fmt.Sprintf("joined group=%v children=%d", joined, len(c.GetChildren())))
}

// ConnectSignal connects the renamed signal of a new child node to
// OnRenamed, with a bound argument, and renames the node.
func (c *Checker) ConnectSignal() gdnative.Int {
	n := godot.NewNode()
	n.SetName("Watched")
	c.AddChild(n, false)
	c.watched = n
	err := n.Connect(godot.NodeSignalRenamed, c, "OnRenamed", gdnative.Array{"bound"}, 0)
	n.SetName("Renamed")
	return gdnative.Int(err)
}

// OnRenamed receives the renamed signal.
func (c *Checker) OnRenamed(extra gdnative.String) {
	c.renamed = append(c.renamed, string(extra)+":"+c.watched.GetName())
}

// Renamed tells what OnRenamed received.
func (c *Checker) Renamed() gdnative.String { return gdnative.String(strings.Join(c.renamed, ",")) }

// LoadResource loads a resource through the ResourceLoader singleton and
// keeps it.
func (c *Checker) LoadResource() gdnative.String {
	c.resource = godot.ResourceLoader().Load("res://thing.tres", "", false)
	return gdnative.String(c.resource.GetClass() + " " + c.resource.GetName())
}

// MakeImage creates an Image, which Go alone holds, and returns its
// instance ID.
func (c *Checker) MakeImage() gdnative.Int {
	c.image = godot.NewImage()
	c.image.Create(2, 3, false, godot.ImageFormatRgba8)
	return gdnative.Int(c.image.GetInstanceId())
}

// ImageSize reads the held image's size.
func (c *Checker) ImageSize() gdnative.String {
	return gdnative.String(fmt.Sprintf("%dx%d", c.image.GetWidth(), c.image.GetHeight()))
}

// TextureSprite gives the sprite a texture made from the held image (a
// reference-counted argument) and reads it back (a reference-counted
// result).
func (c *Checker) TextureSprite() gdnative.String {
	t := godot.NewImageTexture()
	t.CreateFromImage(c.image, 0)
	c.sprite.SetTexture(t)
	got := c.sprite.GetTexture()
	return gdnative.String(fmt.Sprintf("%s %dx%d", got.GetClass(), got.GetWidth(), got.GetHeight()))
}

// CallGroup calls OnRenamed on every node of the group "checkers", at once,
// through SceneTree.call_group_flags, whose arguments after the fixed ones
// are varargs.
func (c *Checker) CallGroup() gdnative.String {
	arg := gdnative.NewVariantString("group")
	defer arg.Destroy()
	r := c.GetTree().CallGroupFlags(int64(godot.SceneTreeGroupCallRealtime), "checkers", "OnRenamed", arg)
	defer r.Destroy()
	return gdnative.String(fmt.Sprintf("nil result=%v", r.IsNil()))
}

// FreeMade frees the nodes it made.
func (c *Checker) FreeMade() {
	for _, n := range []*godot.Node{&c.sprite.Node, c.watched} {
		c.RemoveChild(n)
		n.Free()
	}
	c.sprite, c.watched = nil, nil
}

// DropReferences lets go of the image and the resource.
func (c *Checker) DropReferences() {
	c.image, c.resource = nil, nil
	runtime.GC()
}

// Collect runs Go's garbage collector, which releases the references of
// dropped values.
func (c *Checker) Collect() { runtime.GC() }

// GoValues reaches the Go values behind nodes: the child "Held", a Holder
// the script added, itself, and the sprite, which has no script; then finds
// nodes by path as engine classes and as Go classes, the wrong ones
// included.
func (c *Checker) GoValues() gdnative.String {
	held, _ := c.GetNode("Held")
	_, holder := godot.GoInstance[*Holder](held)
	_, wrongType := godot.GoInstance[*Checker](held)
	self, _ := godot.GoInstance[*Checker](c)
	_, sprite := godot.GoInstance[*Holder](c.sprite)
	_, nilNode := godot.GoInstance[*Holder](nil)
	byPath, err := godot.GetNodeAs[*Holder](c, "Held")
	out := fmt.Sprintf("holder=%v wrong=%v self=%v sprite=%v nil=%v path=%v",
		holder, wrongType, self == c, sprite, nilNode, err == nil && byPath != nil)
	if n, err := godot.GetNodeAs[*godot.Node](c, "Held"); err == nil {
		out += " as " + n.GetClass()
	}
	for _, e := range []error{
		second(godot.GetNodeAs[*godot.Camera2D](c, "Sprite")),
		second(godot.GetNodeAs[*Holder](c, "Sprite")),
		second(godot.GetNodeAs[*Checker](c, "Held")),
		second(godot.GetNodeAs[*godot.Sprite](c, "Missing")),
	} {
		out += fmt.Sprintf("; %v", e)
	}
	return gdnative.String(out)
}

func second[T any](_ T, err error) error { return err }

// DeferredValues defers a set and a call with Go values, and with values
// that have no engine form, which are refused before anything is queued;
// CallEachInGroup with such a value is refused the same way. The deferred
// ones have not run when it returns.
func (c *Checker) DeferredValues() gdnative.String {
	refused := []error{
		c.DeferSet("visible", make(chan int)),
		c.DeferCall("set_name", struct{}{}),
		c.GetTree().CallEachInGroup("checkers", "set_name", func() {}),
	}
	out := fmt.Sprintf("set=%v call=%v", c.DeferSet("visible", false), c.DeferCall("set_name", "Deferred"))
	for _, e := range refused {
		out += fmt.Sprintf("; %v", e)
	}
	return gdnative.String(fmt.Sprintf("%s; visible still %v", out, c.IsVisible()))
}
