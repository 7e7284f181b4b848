package gdnative

import (
	"sync"
	"testing"
	"unsafe"
)

func TestInstanceTextsNameOneLiveInstance(t *testing.T) {
	var table instanceTable
	first := table.add("first", nil, Object{})
	if table.find(first) == nil {
		t.Fatal("a new instance is not found")
	}
	if table.remove(first) == nil || table.find(first) != nil {
		t.Fatal("a removed instance is still found")
	}
	if table.remove(first) != nil {
		t.Fatal("a second remove found the instance again")
	}
	second := table.add("second", nil, Object{})
	if uint32(second) != uint32(first) {
		t.Fatalf("the freed slot was not reused: %x after %x", second, first)
	}
	if table.find(first) != nil {
		t.Error("the old text finds the slot's new instance")
	}
	if r := table.find(second); r == nil || r.value != "second" {
		t.Errorf("the new text finds %v", r)
	}
	for _, id := range []uint64{0, 1 << 40, uint64(maxSlotChunks*slotChunkSize + 1)} {
		if table.find(id) != nil {
			t.Errorf("id %x that was never handed out is found", id)
		}
	}
}

func TestInstanceTextRoundTrip(t *testing.T) {
	cases := []struct {
		name string
		text string
		want uint64
	}{
		{"formatted", "00000003000000a1", 0x3000000a1},
		{"empty", "", 0},
		{"short", "00000003", 0},
		{"too long", "00000003000000a10", 0},
		{"upper case", "00000003000000A1", 0},
		{"not hexadecimal", "0000000300000zz1", 0},
	}
	for _, c := range cases {
		t.Run(c.name, func(t *testing.T) {
			text := append([]byte(c.text), 0)
			if got := parseInstanceText(unsafe.Pointer(&text[0])); got != c.want {
				t.Errorf("parse(%q) = %x, want %x", c.text, got, c.want)
			}
		})
	}
	var buf [instanceTextSize]byte
	formatInstanceText(&buf, 0x3000000a1)
	if string(buf[:]) != "00000003000000a1" {
		t.Errorf("format gives %q", buf)
	}
}

func TestInstancesAddAndFindFromManyGoroutines(t *testing.T) {
	var table instanceTable
	const workers, each = 8, 2000
	var wg sync.WaitGroup
	for w := 0; w < workers; w++ {
		wg.Add(1)
		go func(w int) {
			defer wg.Done()
			for i := 0; i < each; i++ {
				value := w*each + i
				id := table.add(value, nil, Object{})
				if r := table.find(id); r == nil || r.value != value {
					t.Errorf("instance %d found as %v", value, r)
					return
				}
				if i%2 == 0 {
					table.remove(id)
				}
			}
		}(w)
	}
	wg.Wait()
	if live := int(table.used) - len(table.free); live != workers*each/2 {
		t.Errorf("%d live instances, want %d", live, workers*each/2)
	}
}
