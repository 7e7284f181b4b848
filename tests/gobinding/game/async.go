package game

import (
	"fmt"
	"sync"
	"time"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Waiter waits in goroutines: for a timer, then for a signal, and then runs
// code on the main thread; a function connected to a signal, and a signal
// as a channel.
//
// godot::register
type Waiter struct {
	godot.Reference

	mu    sync.Mutex
	steps []string
	got   []any

	connection *gdnative.Connection
}

func (w *Waiter) step(s string) {
	w.mu.Lock()
	w.steps = append(w.steps, s)
	w.mu.Unlock()
}

// Start starts a goroutine that waits for a timer of 0.05 s and for the
// signal "poked" of emitter, then records on the main thread what it got.
func (w *Waiter) Start(emitter gdnative.Object) {
	go func() {
		if err := gdnative.AwaitTimer(0.05); err != nil {
			w.step("timer: " + err.Error())
			return
		}
		w.step("timer")
		args, err := gdnative.AwaitSignal(emitter, "poked")
		if err != nil {
			w.step("signal: " + err.Error())
			return
		}
		w.step(fmt.Sprint("signal ", args))
		gdnative.RunOnMain(func() {
			w.step(fmt.Sprint("main ", gdnative.OnMainThread(), " ", threadID() == mainThread.Load()))
			emitter.Call("set_meta", "seen", args[0])
		})
	}()
}

// Listen connects "poked" of emitter to a Go function and to a channel,
// which a goroutine reads.
func (w *Waiter) Listen(emitter gdnative.Object) string {
	c, err := gdnative.OnSignal(emitter, "poked", func(args []any) {
		w.mu.Lock()
		w.got = append(w.got, args...)
		w.mu.Unlock()
	})
	if err != nil {
		return err.Error()
	}
	ch, _, err := gdnative.SignalChannel(emitter, "poked", 4)
	if err != nil {
		return err.Error()
	}
	go func() {
		args := <-ch
		w.step(fmt.Sprint("channel ", args))
	}()
	w.connection = c
	return "listening"
}

// Unlisten disconnects the Go function.
func (w *Waiter) Unlisten() { w.connection.Disconnect() }

// Got returns what the connected function received.
func (w *Waiter) Got() gdnative.Array {
	w.mu.Lock()
	defer w.mu.Unlock()
	return append(gdnative.Array{}, w.got...)
}

// Steps returns the goroutines' steps so far.
func (w *Waiter) Steps() gdnative.Array {
	w.mu.Lock()
	defer w.mu.Unlock()
	a := gdnative.Array{}
	for _, s := range w.steps {
		a = append(a, s)
	}
	return a
}

// AwaitOnMain waits for a signal on the main thread: refused at once.
func (w *Waiter) AwaitOnMain(emitter gdnative.Object) string {
	_, err := gdnative.AwaitSignal(emitter, "poked")
	return fmt.Sprint(err)
}

// SetLater sets the meta "later" of o from a goroutine, through the main
// thread's queue, after a moment: with no call into Go meanwhile, only the
// frame hook runs it.
func (w *Waiter) SetLater(o gdnative.Object) {
	go func() {
		time.Sleep(20 * time.Millisecond)
		gdnative.RunOnMain(func() { o.Call("set_meta", "later", gdnative.OnMainThread()) })
	}()
}

// PanicOnMain queues a function that panics.
func (w *Waiter) PanicOnMain() {
	gdnative.RunOnMain(func() {
		panic("queued function failed")
	})
}

// AwaitFreed waits in a goroutine for a signal of o, which the driver frees
// before it emits, and listens to it through a channel, which the freeing
// closes.
func (w *Waiter) AwaitFreed(o gdnative.Object) {
	go func() {
		_, err := gdnative.AwaitSignal(o, "poked")
		w.step(fmt.Sprint("freed: ", err))
	}()
	ch, _, err := gdnative.SignalChannel(o, "poked", 1)
	if err != nil {
		w.step("freed channel: " + err.Error())
		return
	}
	go func() {
		for range ch {
		}
		w.step("freed channel closed")
	}()
}

// ConnectUntilRefused connects to and disconnects from the signal "poked"
// of o in a loop, and waits for timers in another, until the engine lets
// the library go: neither may leave an engine object behind.
func (w *Waiter) ConnectUntilRefused(o gdnative.Object) {
	go func() {
		for {
			c, err := gdnative.OnSignal(o, "poked", func([]any) {})
			if err != nil {
				return
			}
			c.Disconnect()
		}
	}()
	go func() {
		for gdnative.AwaitTimer(0.001) == nil {
		}
	}()
}
