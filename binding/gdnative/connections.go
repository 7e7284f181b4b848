package gdnative

// #include <stdlib.h>
// #include "cvalues.h"
import "C"

import (
	"errors"
	"fmt"
	"sync"
	"sync/atomic"
	"unsafe"

	"quillon.local/binding/internal/engine"
)

// The binding's own class, QuillonGoBinding: what the engine connects to
// when Go code connects a signal to a Go function, and the frame hook that
// drains the main thread's queue once per frame. The engine connects a
// signal to an object and a method name only; each connection gets an
// instance of its own, whose Go value names the connection, so that the
// engine sees every connection as a distinct (object, method) pair.

const (
	bindingClass   = "QuillonGoBinding"
	frameMethod    = "_quillon_frame"
	signalMethod   = "_quillon_signal"
	connectOneShot = 4 // the engine's Object.CONNECT_ONESHOT
)

type bindingObject struct {
	connection uint64 // the connection that the instance receives; 0 for the frame hook
}

var bindingInstances = NewInstances[bindingObject]()

// connection is one signal connected to a Go function.
type connection struct {
	source   Object
	sourceID int64
	signal   string
	target   Object // the QuillonGoBinding instance the engine calls
	f        func(args []any)
	at       site
	oneShot  bool
}

// binding is the binding's own engine state; the main thread's only.
var binding struct {
	mu          sync.Mutex
	script      Object // NativeScript of bindingClass
	hook        Object // the frame hook, connected to the scene tree's idle_frame
	hooked      bool
	gaveUp      bool // there is no scene tree to hook into
	creating    uint64
	next        uint64
	connections map[uint64]*connection
}

func registerBindingClass() {
	RegisterClass(bindingInstances, bindingClass, "Reference", func(Object) *bindingObject {
		return &bindingObject{connection: binding.creating}
	}, nil)
	RegisterMethod(bindingInstances, frameMethod, 0, func(*bindingObject, []*Variant) Variant {
		drainMain()
		return Variant{}
	})
	registerVarargsMethod(bindingInstances, signalMethod, func(b *bindingObject, args []*Variant) Variant {
		fire(b.connection, args)
		return Variant{}
	})
	// The first call into Go on the main thread tries to hook the frame.
	atomic.StoreInt32(mainWork(), 1)
}

// newBindingObject makes an instance of the binding's class that receives
// the connection id (0 for the frame hook). On the main thread.
func newBindingObject(id uint64) (Object, error) {
	if binding.script.IsNil() {
		lib := ObjectAt(C.quillon_gdnative_library())
		if lib.IsNil() {
			return Object{}, errors.New("gdnative: the engine gave no library resource")
		}
		name := C.CString("NativeScript")
		p := C.q_construct(name)
		C.free(unsafe.Pointer(name))
		if p == nil {
			return Object{}, errors.New("gdnative: the engine cannot make a NativeScript")
		}
		script := HoldObject(p)
		if _, err := script.Call("set_library", lib); err != nil {
			return Object{}, err
		}
		if _, err := script.Call("set_class_name", bindingClass); err != nil {
			return Object{}, err
		}
		binding.script = script
	}
	binding.creating = id
	made, err := binding.script.Call("new")
	binding.creating = 0
	o, _ := made.(Object)
	if err == nil && o.IsNil() {
		err = errors.New("gdnative: the engine made no " + bindingClass)
	}
	return o, err
}

// ensureFrameHook connects the frame hook to the scene tree's idle_frame
// signal, once there is a scene tree; a main loop of another kind has no
// frame signal, and then only calls into Go drain the queue.
func ensureFrameHook() {
	if binding.hooked || binding.gaveUp || !engine.Ready() {
		return
	}
	loop, _ := GetSingleton("Engine").Call("get_main_loop")
	tree, _ := loop.(Object)
	if tree.IsNil() {
		return // not yet: tried again at the next drain
	}
	if is, _ := tree.Call("is_class", "SceneTree"); is != true {
		binding.gaveUp = true
		return
	}
	hook, err := newBindingObject(0)
	if err == nil {
		err = connectResult(tree.Call("connect", "idle_frame", hook, frameMethod))
	}
	if err != nil {
		binding.gaveUp = true
		report(site{function: "gdnative.frameHook"}, "gdnative: no frame hook, the main thread's queue drains on calls into Go only: %v", err)
		return
	}
	binding.hook, binding.hooked = hook, true
}

// connectResult turns the result of a dynamic connect into an error.
func connectResult(r any, err error) error {
	if err != nil {
		return err
	}
	if code, ok := r.(int64); ok && code != 0 {
		return fmt.Errorf("the engine refused the connection (error %d)", code)
	}
	return nil
}

// Connection is a signal of an engine object connected to a Go function
// (OnSignal, SignalChannel).
type Connection struct{ id uint64 }

// OnSignal connects the signal of source to f: when source emits it, the
// engine calls f on its main thread with the signal's arguments as
// Variant.Interface gives them, until Disconnect. A panic in f is reported
// on the engine console. From a goroutine other than the main thread's,
// OnSignal waits until the main thread has made the connection.
func OnSignal(source Object, signal string, f func(args []any)) (*Connection, error) {
	return onMain(func() (*Connection, error) { return connect(source, signal, f, false, callerSite(2)) })
}

// SignalChannel connects the signal of source to a channel of size
// places: each emission sends the signal's arguments. An emission that
// finds the channel full is dropped, with a warning on the engine console:
// the main thread never waits for Go.
func SignalChannel(source Object, signal string, size int) (<-chan []any, *Connection, error) {
	ch := make(chan []any, size)
	at := callerSite(1)
	c, err := onMain(func() (*Connection, error) {
		return connect(source, signal, func(args []any) {
			select {
			case ch <- args:
			default:
				logLine(fmt.Sprintf("gdnative: signal %s: channel full, emission dropped", signal), at, false)
			}
		}, false, at)
	})
	return ch, c, err
}

// AwaitSignal waits, in a goroutine, for the next emission of the signal
// of source and returns its arguments; the engine's frame goes on
// meanwhile. On the main thread it returns an error at once: waiting there
// would stop the frame that is to emit the signal.
func AwaitSignal(source Object, signal string) ([]any, error) {
	if OnMainThread() {
		return nil, errors.New("gdnative: AwaitSignal on the main thread would stop the engine's frame")
	}
	got := make(chan []any, 1)
	at := callerSite(1)
	if _, err := onMain(func() (*Connection, error) {
		return connect(source, signal, func(args []any) { got <- args }, true, at)
	}); err != nil {
		return nil, err
	}
	return <-got, nil
}

// AwaitTimer waits, in a goroutine, for a timer of the scene tree of
// seconds (SceneTree.create_timer: engine time, which a pause of the tree
// does not stop); the engine's frame goes on meanwhile. On the main thread,
// or without a scene tree, it returns an error at once.
func AwaitTimer(seconds float64) error {
	if OnMainThread() {
		return errors.New("gdnative: AwaitTimer on the main thread would stop the engine's frame")
	}
	done := make(chan struct{})
	at := callerSite(1)
	_, err := onMain(func() (*Connection, error) {
		loop, _ := GetSingleton("Engine").Call("get_main_loop")
		tree, _ := loop.(Object)
		if is, _ := tree.Call("is_class", "SceneTree"); is != true {
			return nil, errors.New("gdnative: AwaitTimer without a scene tree")
		}
		made, err := tree.Call("create_timer", seconds, true)
		if err != nil {
			return nil, err
		}
		timer, _ := made.(Object)
		return connect(timer, "timeout", func([]any) { close(done) }, true, at)
	})
	if err != nil {
		return err
	}
	<-done
	return nil
}

// onMain runs f on the main thread and returns its results: at once on the
// main thread, otherwise through the queue, waiting.
func onMain(f func() (*Connection, error)) (*Connection, error) {
	if OnMainThread() {
		return f()
	}
	type result struct {
		c   *Connection
		err error
	}
	r := make(chan result, 1)
	RunOnMain(func() {
		c, err := f()
		r <- result{c, err}
	})
	got := <-r
	return got.c, got.err
}

// connect connects the signal of source to f. On the main thread.
func connect(source Object, signal string, f func([]any), oneShot bool, at site) (*Connection, error) {
	if source.IsNil() {
		return nil, fmt.Errorf("gdnative: connect of %s on a nil Object", signal)
	}
	if f == nil {
		return nil, fmt.Errorf("gdnative: connect of %s to a nil function", signal)
	}
	binding.mu.Lock()
	binding.next++
	id := binding.next
	binding.mu.Unlock()
	target, err := newBindingObject(id)
	if err != nil {
		return nil, err
	}
	sourceID, _ := source.Call("get_instance_id")
	c := &connection{source: source, signal: signal, target: target, f: f, at: at, oneShot: oneShot}
	c.sourceID, _ = sourceID.(int64)
	flags := int64(0)
	if oneShot {
		flags = connectOneShot
	}
	if err := connectResult(source.Call("connect", signal, target, signalMethod, Array{}, flags)); err != nil {
		target.releaseLater()
		return nil, fmt.Errorf("gdnative: connect of %s: %w", signal, err)
	}
	binding.mu.Lock()
	if binding.connections == nil {
		binding.connections = map[uint64]*connection{}
	}
	binding.connections[id] = c
	binding.mu.Unlock()
	return &Connection{id: id}, nil
}

// fire runs the function of connection id with the signal's arguments.
func fire(id uint64, args []*Variant) {
	binding.mu.Lock()
	c := binding.connections[id]
	if c != nil && c.oneShot {
		delete(binding.connections, id)
	}
	binding.mu.Unlock()
	if c == nil {
		return
	}
	if c.oneShot {
		// The engine is inside the target's method: it goes later.
		defer c.target.releaseLater()
	}
	values := make([]any, len(args))
	for i, a := range args {
		values[i] = a.Interface()
	}
	defer recoverInto("signal "+c.signal, "handler", c.at, nil)
	c.f(values)
}

// Disconnect ends the connection; the function is not called again. On the
// main thread at once, from elsewhere at the main thread's next drain.
// Disconnecting twice, or from an object already freed, does nothing.
func (c *Connection) Disconnect() {
	if c == nil {
		return
	}
	if !OnMainThread() {
		RunOnMain(c.Disconnect)
		return
	}
	binding.mu.Lock()
	conn := binding.connections[c.id]
	delete(binding.connections, c.id)
	binding.mu.Unlock()
	if conn == nil {
		return
	}
	if unsafe.Pointer(C.quillon_instance_from_id(C.int64_t(conn.sourceID))) == conn.source.ptr {
		conn.source.Call("disconnect", conn.signal, conn.target, signalMethod)
	}
	conn.target.releaseLater()
}

// releaseBindingObjects gives back the binding's own objects, at terminate.
func releaseBindingObjects() {
	binding.mu.Lock()
	conns := binding.connections
	binding.connections = nil
	binding.mu.Unlock()
	for _, c := range conns {
		c.target.releaseLater()
	}
	binding.hook.releaseLater()
	binding.script.releaseLater()
	binding.hook, binding.script = Object{}, Object{}
	binding.hooked, binding.gaveUp = false, true
}

// releaseLater gives the reference of o back at the main thread's next
// drain, before Go's collector would; o must not be used afterwards.
func (o Object) releaseLater() {
	if o.held != nil && o.held.released.CompareAndSwap(false, true) {
		queueRelease(o.held.ptr)
	}
}
