package game

import (
	"fmt"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Props has one exported property per hint and usage the driver looks for.
//
// godot::register
type Props struct {
	godot.Node

	// Speed is a range.
	Speed gdnative.Real `hint:"range" hint_string:"0,100,0.5"`
	// Volume is an exponential range, kept out of the editor.
	Volume gdnative.Real `hint:"expRange" hint_string:"1,1000" usage:"noEditor"`
	// Mode is one of three names.
	Mode gdnative.Int `hint:"enum" hint_string:"Walk,Run,Fly"`
	// godot::export as title
	Title gdnative.String `usage:"storage"`
	// Visible has no hint.
	Visible gdnative.Bool `hint:"none"`
	// Where is a vector.
	Where gdnative.Vector2 `usage:"default"`
	// Count and Label are of Go's own types.
	Count int    `hint:"range" hint_string:"0,10"`
	Label string `hint:"none"`
}

// NewProps gives the properties their first values.
//
// godot::constructor(Props)
func NewProps() *Props {
	return &Props{Speed: 10, Volume: 100, Mode: 1, Title: "start", Visible: true, Where: gdnative.Vector2{X: 1, Y: 2}}
}

// Describe reports the Go fields, so that the driver sees a set reach Go.
func (p *Props) Describe() string {
	return fmt.Sprintf("%v %v %v %s %v %v %d %s", p.Speed, p.Volume, p.Mode, p.Title, p.Visible, p.Where, p.Count, p.Label)
}
