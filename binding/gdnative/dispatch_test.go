package gdnative

import (
	"testing"
	"unsafe"
)

type adder struct{ calls int }

func addMethod(a *adder, args []*Variant) Variant {
	a.calls++
	return NewVariantInt(args[0].AsInt() + args[1].AsInt())
}

func panicMethod(a *adder, args []*Variant) Variant {
	a.calls++
	panic("boom")
}

func textOf(id uint64) *[instanceTextSize + 1]byte {
	var text [instanceTextSize + 1]byte
	formatInstanceText((*[instanceTextSize]byte)(unsafe.Pointer(&text)), id)
	return &text
}

func TestCallMethodChecksTheCallBeforeTheMethodRuns(t *testing.T) {
	in := &Instances[adder]{class: "Adder"}
	add := registry.methods.add(newMethodEntry(in, "add", 2, addMethod))
	explode := registry.methods.add(newMethodEntry(in, "explode", 2, panicMethod))

	live := &adder{}
	liveID := instances.add(live, nil, Object{})
	freed := &adder{}
	freedID := instances.add(freed, nil, Object{})
	if instances.remove(freedID) == nil {
		t.Fatal("remove of a live instance found nothing")
	}
	// The freed slot is taken again, under a new generation.
	reused := &adder{}
	reusedID := instances.add(reused, nil, Object{})
	foreignID := instances.add(&struct{}{}, nil, Object{})

	a, b := NewVariantInt(2), NewVariantInt(40)
	two := []*Variant{&a, &b}
	cases := []struct {
		name     string
		method   uintptr
		text     *[instanceTextSize + 1]byte
		args     []*Variant
		want     Variant
		receiver *adder
	}{
		{"good call", add, textOf(liveID), two, NewVariantInt(42), live},
		{"too few arguments", add, textOf(liveID), two[:1], Variant{}, nil},
		{"freed instance", add, textOf(freedID), two, Variant{}, nil},
		{"slot reused by another instance", add, textOf(reusedID), two, NewVariantInt(42), reused},
		{"instance of another class", add, textOf(foreignID), two, Variant{}, nil},
		{"no instance text", add, &[instanceTextSize + 1]byte{}, two, Variant{}, nil},
		{"unregistered method", 1 << 30, textOf(liveID), two, Variant{}, nil},
		{"panic", explode, textOf(liveID), two, Variant{}, live},
	}
	for _, c := range cases {
		t.Run(c.name, func(t *testing.T) {
			before := []int{live.calls, freed.calls, reused.calls}
			out := NewVariantInt(-1)
			var args unsafe.Pointer
			if len(c.args) > 0 {
				args = unsafe.Pointer(&c.args[0])
			}
			callMethod(c.method, unsafe.Pointer(c.text), int64(len(c.args)), args, &out)
			if out != c.want {
				t.Errorf("result %v, want %v", out.raw, c.want.raw)
			}
			after := []int{live.calls, freed.calls, reused.calls}
			for i, r := range []*adder{live, freed, reused} {
				want := before[i]
				if r == c.receiver {
					want++
				}
				if after[i] != want {
					t.Errorf("instance %d called %d times, want %d", i, after[i]-before[i], want-before[i])
				}
			}
		})
	}
}

func TestMethodDispatchAllocatesNothing(t *testing.T) {
	in := &Instances[adder]{class: "Adder"}
	add := registry.methods.add(newMethodEntry(in, "add", 2, addMethod))
	text := textOf(instances.add(&adder{}, nil, Object{}))
	a, b := NewVariantInt(2), NewVariantInt(40)
	args := []*Variant{&a, &b}
	var out Variant
	allocs := testing.AllocsPerRun(1000, func() {
		callMethod(add, unsafe.Pointer(text), 2, unsafe.Pointer(&args[0]), &out)
	})
	if allocs != 0 {
		t.Errorf("%v allocations per call, want 0", allocs)
	}
	if got := out.AsInt(); got != 42 {
		t.Errorf("result %d, want 42", got)
	}
}

func BenchmarkMethodDispatch(b *testing.B) {
	in := &Instances[adder]{class: "Adder"}
	add := registry.methods.add(newMethodEntry(in, "add", 2, addMethod))
	text := textOf(instances.add(&adder{}, nil, Object{}))
	x, y := NewVariantInt(2), NewVariantInt(40)
	args := []*Variant{&x, &y}
	var out Variant
	b.ReportAllocs()
	for i := 0; i < b.N; i++ {
		callMethod(add, unsafe.Pointer(text), 2, unsafe.Pointer(&args[0]), &out)
	}
}
