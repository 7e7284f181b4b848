package game

// The cost of a call from C into Go alone, apart from the binding: loops of
// calls of an empty exported Go function from C, on a thread that Go did
// not create (as the engine's threads), with and without a signal stack of
// its own, and on a thread that is inside Go already.

/*
#include <pthread.h>
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>
#include <time.h>

extern void quillonBenchEmpty(void);

typedef struct {
	int64_t calls;
	int signal_stack;
	int64_t ns;
} empty_calls;

static int64_t now_ns(void) {
	struct timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static void *call_empty(void *arg) {
	empty_calls *run = arg;
	stack_t stack = {0};
	if (run->signal_stack) {
		stack.ss_size = 1 << 16;
		stack.ss_sp = malloc(stack.ss_size);
		sigaltstack(&stack, NULL);
	}
	int64_t start = now_ns();
	for (int64_t i = 0; i < run->calls; i++) quillonBenchEmpty();
	run->ns = now_ns() - start;
	if (run->signal_stack) {
		stack_t off = {.ss_flags = SS_DISABLE};
		sigaltstack(&off, NULL);
		free(stack.ss_sp);
	}
	return NULL;
}

// Nanoseconds for calls of the empty function, on a new thread or on this one.
static int64_t time_empty_calls(int64_t calls, int new_thread, int signal_stack) {
	empty_calls run = {calls, signal_stack, -1};
	if (!new_thread) {
		call_empty(&run);
		return run.ns;
	}
	pthread_t thread;
	if (pthread_create(&thread, NULL, call_empty, &run) != 0) return -1;
	pthread_join(thread, NULL);
	return run.ns;
}
*/
import "C"

// EmptyCallNs is the time of one call from C of an empty Go function, in
// ns, over calls calls: on a new thread that Go did not create (with a
// signal stack of its own when signalStack), or, when newThread is false, on
// the calling thread, which is inside Go. -1 when no thread could be made.
//
// godot::export as empty_call_ns
func (b *Bench) EmptyCallNs(calls int, newThread, signalStack bool) float64 {
	ns := C.time_empty_calls(C.int64_t(calls), cFlag(newThread), cFlag(signalStack))
	if ns < 0 {
		return -1
	}
	return float64(ns) / float64(calls)
}

func cFlag(b bool) C.int {
	if b {
		return 1
	}
	return 0
}
