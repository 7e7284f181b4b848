// Package slowstart takes its time to initialise: its package variables are
// set half a second after the library is loaded, long after the engine has
// called godot_nativescript_init. Registration must still wait for them.
package slowstart

import (
	"time"

	"quillon.local/binding/godot"
)

// ready is set when the package's initialisation is over.
var ready = slowly()

func slowly() bool {
	time.Sleep(500 * time.Millisecond)
	return true
}

// Slow reports whether its package had finished initialising.
//
// godot::register
type Slow struct {
	godot.Reference
}

// Ready tells whether package initialisation had finished when the class
// was registered and is called.
func (s *Slow) Ready() bool { return ready }
