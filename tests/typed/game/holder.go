package typed

import (
	"fmt"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Holder holds engine objects in its properties, as a scene file or the
// inspector sets them: a scene to instance, a texture and a node.
//
// godot::register
type Holder struct {
	godot.Node

	Part  *godot.PackedScene `usage:"default"`
	Icon  *godot.Texture     `usage:"default"`
	Buddy *godot.Node        `usage:"noEditor"`
}

// Spawn instances the held scene, adds the instance as a child and returns
// its name and class.
func (h *Holder) Spawn() gdnative.String {
	if h.Part == nil {
		return "no scene"
	}
	n := h.Part.Instance(0)
	if n == nil {
		return "no instance"
	}
	h.AddChild(n, false)
	return gdnative.String(n.GetName() + " " + n.GetClass())
}

// Held says what each property holds, as Go sees it.
func (h *Holder) Held() gdnative.String {
	describe := func(c godot.Class, none bool) string {
		if none {
			return "nil"
		}
		r, _ := c.EngineObject().Call("get_class")
		return fmt.Sprint(r)
	}
	return gdnative.String(fmt.Sprintf("part=%s icon=%s buddy=%s", describe(h.Part, h.Part == nil),
		describe(h.Icon, h.Icon == nil), describe(h.Buddy, h.Buddy == nil)))
}

// KeepBuddy makes a node and holds it in Buddy, from Go.
func (h *Holder) KeepBuddy() {
	b := godot.NewNode()
	b.SetName("Buddy")
	h.AddChild(b, false)
	h.Buddy = b
}
