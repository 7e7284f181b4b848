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
	ended    func(why error) // called once when the connection ends without a call of f; nil for nothing
}

// Why a connection ended without an emission (connection.ended).
var (
	errSourceFreed = errors.New("its object was freed")
	errLetGo       = errors.New("the engine let the library go")
)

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
	closed      atomic.Bool // the engine let the library go: no connection is made
}

func registerBindingClass() {
	RegisterClass(bindingInstances, bindingClass, "Reference", func(Object) *bindingObject {
		return &bindingObject{connection: binding.creating}
	}, nil)
	RegisterMethod(bindingInstances, frameMethod, 0, func(*bindingObject, []*Variant) Variant {
		drainMain()
		endFreedConnections()
		return Variant{}
	})
	registerVarargsMethod(bindingInstances, signalMethod, func(b *bindingObject, args []*Variant) Variant {
		fire(b.connection, args)
		return Variant{}
	})
	// The first call into Go on the main thread tries to hook the frame.
	atomic.StoreInt32(mainWork(), 1)
	binding.closed.Store(false)
	openMainQueue()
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
	id := instanceID(source)
	return onMain(func() (*Connection, error) { return connect(source, id, signal, f, false, callerSite(2)) })
}

// SignalChannel connects the signal of source to a channel of size
// places: each emission sends the signal's arguments. An emission that
// finds the channel full is dropped, with a warning on the engine console:
// the main thread never waits for Go. The channel is closed when the
// connection ends: at Disconnect, at the first frame after source was
// freed, and when the engine lets the library go.
func SignalChannel(source Object, signal string, size int) (<-chan []any, *Connection, error) {
	ch := make(chan []any, size)
	// An emission on another thread may meet the end on the main thread.
	var mu sync.Mutex
	closed := false
	at := callerSite(1)
	id := instanceID(source)
	c, err := onMain(func() (*Connection, error) {
		c, err := connect(source, id, signal, func(args []any) {
			mu.Lock()
			defer mu.Unlock()
			if closed {
				return
			}
			select {
			case ch <- args:
			default:
				logLine(fmt.Sprintf("gdnative: signal %s: channel full, emission dropped", signal), at, false)
			}
		}, false, at)
		if err == nil {
			endedBy(c, func(error) {
				mu.Lock()
				closed = true
				close(ch)
				mu.Unlock()
			})
		}
		return c, err
	})
	return ch, c, err
}

// AwaitSignal waits, in a goroutine, for the next emission of the signal
// of source and returns its arguments; the engine's frame goes on
// meanwhile. On the main thread it returns an error at once: waiting there
// would stop the frame that is to emit the signal. When source is freed
// before it emits the signal, AwaitSignal returns an error at the next
// frame; when the engine lets the library go, at once.
func AwaitSignal(source Object, signal string) ([]any, error) {
	if OnMainThread() {
		return nil, errors.New("gdnative: AwaitSignal on the main thread would stop the engine's frame")
	}
	got := make(chan []any, 1)
	ended := make(chan error, 1)
	at := callerSite(1)
	id := instanceID(source)
	if _, err := onMain(func() (*Connection, error) {
		c, err := connect(source, id, signal, func(args []any) { got <- args }, true, at)
		if err == nil {
			endedBy(c, func(why error) { ended <- why })
		}
		return c, err
	}); err != nil {
		return nil, err
	}
	select {
	case args := <-got:
		return args, nil
	case why := <-ended:
		return nil, fmt.Errorf("gdnative: AwaitSignal of %s: %w", signal, why)
	}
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
	ended := make(chan error, 1)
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
		c, err := connect(timer, instanceID(timer), "timeout", func([]any) { close(done) }, true, at)
		if err == nil {
			endedBy(c, func(why error) { ended <- why })
		}
		return c, err
	})
	if err != nil {
		return err
	}
	select {
	case <-done:
		return nil
	case why := <-ended:
		return fmt.Errorf("gdnative: AwaitTimer: %w", why)
	}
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
	if !runOnMain(func() {
		c, err := f()
		r <- result{c, err}
	}, callerSite(2)) {
		return nil, errLetGo
	}
	wantMain()
	got := <-r
	return got.c, got.err
}

// instanceID is the engine's instance ID of o, 0 for a nil o. The
// functions that connect take it where they are called: the main thread
// connects later, and o may be freed meanwhile.
func instanceID(o Object) int64 {
	if o.IsNil() {
		return 0
	}
	id, _ := o.Call("get_instance_id")
	n, _ := id.(int64)
	return n
}

// connect connects the signal of source, whose instance ID is sourceID, to
// f. On the main thread.
func connect(source Object, sourceID int64, signal string, f func([]any), oneShot bool, at site) (*Connection, error) {
	if source.IsNil() {
		return nil, fmt.Errorf("gdnative: connect of %s on a nil Object", signal)
	}
	if f == nil {
		return nil, fmt.Errorf("gdnative: connect of %s to a nil function", signal)
	}
	if binding.closed.Load() {
		return nil, fmt.Errorf("gdnative: connect of %s: %w", signal, errLetGo)
	}
	binding.mu.Lock()
	binding.next++
	id := binding.next
	binding.mu.Unlock()
	target, err := newBindingObject(id)
	if err != nil {
		return nil, err
	}
	c := &connection{source: source, sourceID: sourceID, signal: signal, target: target, f: f, at: at, oneShot: oneShot}
	if !c.sourceLive() {
		target.releaseLater()
		return nil, fmt.Errorf("gdnative: connect of %s: %w", signal, errSourceFreed)
	}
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

// Disconnect ends the connection; the function is not called again (and a
// SignalChannel's channel is closed). On the main thread at once, from
// elsewhere at the main thread's next drain. Disconnecting twice, or from
// an object already freed, does nothing.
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
	if conn.sourceLive() {
		conn.source.Call("disconnect", conn.signal, conn.target, signalMethod)
	}
	conn.end(nil)
}

// endedBy sets what runs when c ends without an emission. On the main
// thread, right after connect.
func endedBy(c *Connection, f func(why error)) {
	binding.mu.Lock()
	if conn := binding.connections[c.id]; conn != nil {
		conn.ended = f
	}
	binding.mu.Unlock()
}

// sourceLive tells whether the source of c is still the object it was
// connected on.
func (c *connection) sourceLive() bool {
	return unsafe.Pointer(C.quillon_instance_from_id(C.int64_t(c.sourceID))) == c.source.ptr
}

// end lets go of c, which is out of the connections already. On the main
// thread.
func (c *connection) end(why error) {
	c.target.releaseLater()
	if c.ended != nil {
		c.ended(why)
	}
}

// endFreedConnections ends the connections whose source has been freed:
// the engine dropped them with the object, without a word to Go. The frame
// hook runs it once per frame.
func endFreedConnections() {
	var freed []*connection
	binding.mu.Lock()
	for id, c := range binding.connections {
		if !c.sourceLive() {
			delete(binding.connections, id)
			freed = append(freed, c)
		}
	}
	binding.mu.Unlock()
	for _, c := range freed {
		c.end(errSourceFreed)
	}
}

// releaseBindingObjects gives back the binding's own objects, at terminate.
func releaseBindingObjects() {
	binding.closed.Store(true)
	binding.mu.Lock()
	conns := binding.connections
	binding.connections = nil
	binding.mu.Unlock()
	for _, c := range conns {
		c.end(errLetGo)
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
