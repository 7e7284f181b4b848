package game

import (
	"runtime"
	"time"

	"quillon.local/binding/gdnative"
)

// readObject is what the object read loop reads into: a package variable,
// so that the reads are never optimised away.
var readObject gdnative.Object

// ObjectReadNs is the time in ns of one read of o from a variant
// (AsObject), over n reads. A reference-counted o gains a reference with
// each read, which Go gives back when it collects the read: the time
// includes the collections, until o's count is back where it was.
//
// godot::export as object_read_ns
func (b *Bench) ObjectReadNs(o gdnative.Object, n int) float64 {
	v := gdnative.NewVariantObject(o)
	defer v.Destroy()
	count := func() int64 {
		c, err := o.Call("get_reference_count")
		if err != nil {
			return 0 // not reference-counted
		}
		return c.(int64)
	}
	before := count()
	start := time.Now()
	for i := 0; i < n; i++ {
		readObject = v.AsObject()
	}
	readObject = gdnative.Object{}
	for tries := 0; count() > before && tries < 10000; tries++ {
		runtime.GC()
		time.Sleep(100 * time.Microsecond)
	}
	return float64(time.Since(start).Nanoseconds()) / float64(n)
}
