package gdnative

import (
	"sync"
	"sync/atomic"
	"unsafe"
)

// The library's live instances, of every class, by instance text. The
// engine keeps the text that create returned and hands it back on every
// call; the text names a slot of this table and the slot's generation, so
// a text of an instance already destroyed (whose slot may hold another
// instance by now) is told apart from a live one.
//
// Finding an instance is a few atomic loads: no lock, no allocation. Adding
// and removing take the table's lock; they run when the engine creates and
// frees objects.

const (
	slotChunkBits = 10
	slotChunkSize = 1 << slotChunkBits
	maxSlotChunks = 1 << 12 // 4M live instances
	// instanceTextSize is the length of an instance text: 16 hexadecimal
	// digits, the generation's and the slot's.
	instanceTextSize = 16
)

// instanceRecord is one live instance.
type instanceRecord struct {
	value      any // the *T that the class's create wrapper made
	class      any // the value it attached to object (AttachObject), or nil
	object     Object
	generation uint32
}

type instanceSlot struct {
	record atomic.Pointer[instanceRecord]
}

type slotChunk [slotChunkSize]instanceSlot

type instanceTable struct {
	chunks [maxSlotChunks]atomic.Pointer[slotChunk]

	mu          sync.Mutex // guards the fields below; taken by add and remove only
	used        uint32     // slots handed out so far
	free        []uint32   // slots whose instance is gone
	generations []uint32   // each slot's last generation
}

var instances instanceTable

func (t *instanceTable) slot(index uint32) *instanceSlot {
	chunk := t.chunks[index>>slotChunkBits].Load()
	if chunk == nil {
		return nil
	}
	return &chunk[index&(slotChunkSize-1)]
}

// add keeps a new instance (value, and class, the value attached to object
// when there is one) and returns its id (never 0), or 0 when the
// table is full.
func (t *instanceTable) add(value, class any, object Object) uint64 {
	t.mu.Lock()
	defer t.mu.Unlock()
	var index uint32
	if n := len(t.free); n > 0 {
		index = t.free[n-1]
		t.free = t.free[:n-1]
	} else {
		if t.used == maxSlotChunks*slotChunkSize {
			return 0
		}
		index = t.used
		t.used++
		if index&(slotChunkSize-1) == 0 {
			t.chunks[index>>slotChunkBits].Store(new(slotChunk))
		}
		t.generations = append(t.generations, 0)
	}
	t.generations[index]++
	g := t.generations[index]
	t.slot(index).record.Store(&instanceRecord{value: value, class: class, object: object, generation: g})
	return uint64(g)<<32 | uint64(index+1)
}

// find returns the live instance with id, or nil.
func (t *instanceTable) find(id uint64) *instanceRecord {
	index := uint32(id) - 1
	if uint32(id) == 0 || index>>slotChunkBits >= maxSlotChunks {
		return nil
	}
	s := t.slot(index)
	if s == nil {
		return nil
	}
	r := s.record.Load()
	if r == nil || r.generation != uint32(id>>32) {
		return nil
	}
	return r
}

// remove forgets the instance with id and returns it, or nil when it is not
// live.
func (t *instanceTable) remove(id uint64) *instanceRecord {
	t.mu.Lock()
	defer t.mu.Unlock()
	r := t.find(id)
	if r == nil {
		return nil
	}
	index := uint32(id) - 1
	t.slot(index).record.Store(nil)
	t.free = append(t.free, index)
	return r
}

// formatInstanceText writes id's text into buf.
func formatInstanceText(buf *[instanceTextSize]byte, id uint64) {
	const digits = "0123456789abcdef"
	for i := instanceTextSize - 1; i >= 0; i-- {
		buf[i] = digits[id&0xf]
		id >>= 4
	}
}

// parseInstanceText reads the id from a zero-terminated instance text; 0
// when it is not one.
func parseInstanceText(text unsafe.Pointer) uint64 {
	if text == nil {
		return 0
	}
	b := (*[instanceTextSize + 1]byte)(text)
	var id uint64
	for i := 0; i < instanceTextSize; i++ {
		c := b[i]
		switch {
		case c >= '0' && c <= '9':
			id = id<<4 | uint64(c-'0')
		case c >= 'a' && c <= 'f':
			id = id<<4 | uint64(c-'a'+10)
		default:
			return 0
		}
	}
	if b[instanceTextSize] != 0 {
		return 0
	}
	return id
}

// Instances is one class's view of the library's instances: the Go values
// (*T) of the engine's instances of that class. Generated code makes one per
// class and names it in the class's registrations.
type Instances[T any] struct {
	class string // the engine's name of the class, once registered
}

// NewInstances makes the instance view of a class.
func NewInstances[T any]() *Instances[T] { return &Instances[T]{} }

// lookup finds the value of the instance with id, when it is live and of
// this class.
func (in *Instances[T]) lookup(id uint64) (*T, bool) {
	r := instances.find(id)
	if r == nil {
		return nil, false
	}
	t, ok := r.value.(*T)
	return t, ok
}
