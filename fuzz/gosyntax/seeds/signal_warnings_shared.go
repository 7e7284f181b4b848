package game

import "quillon.local/binding/gdnative"

var defaults = []*gdnative.Variant{}

// Every class offers this one, and warns about it once each.
var paused = gdnative.Signal{Name: "paused", DefaultArgs: defaults}
