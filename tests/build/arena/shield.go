package arena

// Shield blocks what the turrets miss.
//
// godot::register
type Shield struct{}

// Strength is how much the shield holds.
func (s *Shield) Strength() int {
	return 7
}
