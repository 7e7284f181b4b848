package b

// godot::register
type Beta struct{}

// godot::constructor(Beta))
func NewBeta() *Beta { return &Beta{} }

func init() {}
