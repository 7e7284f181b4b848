package gdnative

import "sync"

// Signal describes a signal that a class can emit.
type Signal struct {
	Name        string
	Args        []*SignalArgument
	DefaultArgs []*Variant
}

// SignalArgument names and types one argument of a signal.
type SignalArgument struct {
	Name string
	Type VariantType
}

// NewSignalArgument describes one signal argument.
func NewSignalArgument(name string, kind VariantType) *SignalArgument {
	return &SignalArgument{Name: name, Type: kind}
}

// Callback types the engine calls through.
type (
	CreateFunc  func(object Object, methodData string) string
	DestroyFunc func(object Object, methodData, instance string)
	MethodFunc  func(object Object, methodData, instance string, argCount int, args []Variant) Variant
)

// Instances keeps the Go values of one class's engine instances, by the
// instance text the create callback returned. Engine threads may call in
// at the same time.
type Instances[T any] struct {
	mu     sync.RWMutex
	values map[string]*T
}

// NewInstances makes an empty instance table.
func NewInstances[T any]() *Instances[T] {
	return &Instances[T]{values: map[string]*T{}}
}

// Add stores the value of a new instance and returns its instance text.
func (i *Instances[T]) Add(object Object, value *T) string {
	i.mu.Lock()
	defer i.mu.Unlock()
	id := object.ID()
	i.values[id] = value
	return id
}

// Get finds the value of an instance.
func (i *Instances[T]) Get(instance string) (*T, bool) {
	i.mu.RLock()
	defer i.mu.RUnlock()
	value, ok := i.values[instance]
	return value, ok
}

// Remove forgets an instance.
func (i *Instances[T]) Remove(instance string) {
	i.mu.Lock()
	defer i.mu.Unlock()
	delete(i.values, instance)
}

// PropertySetter writes one property of a class's instances.
type PropertySetter[T any] struct {
	class     string
	kind      VariantType
	instances *Instances[T]
	set       func(*T, Variant)
}

// NewGodotPropertySetter makes the setter of a property of class.
func NewGodotPropertySetter[T any](class string, kind VariantType, instances *Instances[T]) *PropertySetter[T] {
	return &PropertySetter[T]{class: class, kind: kind, instances: instances}
}

// With sets the function that stores a new value into an instance.
func (s *PropertySetter[T]) With(set func(*T, Variant)) *PropertySetter[T] {
	s.set = set
	return s
}

// PropertyGetter reads one property of a class's instances.
type PropertyGetter[T any] struct {
	class     string
	kind      VariantType
	instances *Instances[T]
	get       func(*T) Variant
}

// NewGodotPropertyGetter makes the getter of a property of class.
func NewGodotPropertyGetter[T any](class string, kind VariantType, instances *Instances[T]) *PropertyGetter[T] {
	return &PropertyGetter[T]{class: class, kind: kind, instances: instances}
}

// With sets the function that reads an instance's value.
func (g *PropertyGetter[T]) With(get func(*T) Variant) *PropertyGetter[T] {
	g.get = get
	return g
}

// RegisterClass registers a class with its engine base class.
func RegisterClass(name, base string, create CreateFunc, destroy DestroyFunc) {}

// RegisterMethod registers a method of a class under its engine name.
func RegisterMethod(class, name string, method MethodFunc) {}

// RegisterProperty registers a property of a class.
func RegisterProperty[T any](class, name string, hint PropertyHint, hintString string, usage PropertyUsageFlags,
	rset MethodRpcMode, setter *PropertySetter[T], getter *PropertyGetter[T]) {
}

// RegisterSignal registers a signal of a class.
func RegisterSignal(class string, signal Signal) {}

var nativeScriptInit []func()

// SetNativeScriptInit names the functions that register the package's
// classes when the engine initialises NativeScript.
func SetNativeScriptInit(funcs ...func()) {
	nativeScriptInit = funcs
}
