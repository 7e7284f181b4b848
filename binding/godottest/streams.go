package godottest

/*
#include <stdio.h>
#include <unistd.h>

// Gives the engine's C standard error a descriptor of its own (a copy of
// descriptor 2), then points descriptor 2 at the test output, so that what
// the engine prints stays on its console while Go's own writes to standard
// error (a panic's trace, a timeout's) join the test output.
static int quillon_test_separate(int test_fd) {
	int engine = dup(2);
	if (engine < 0) return -1;
	FILE* engine_err = fdopen(engine, "w");
	if (engine_err == NULL) {
		close(engine);
		return -1;
	}
	setvbuf(engine_err, NULL, _IONBF, 0);
	fflush(stderr);
	stderr = engine_err;
	return dup2(test_fd, 2) < 0 ? -1 : 0;
}
*/
import "C"

import (
	"fmt"
	"os"
	"strconv"
)

// separateStreams sends the tests' standard output and standard error to
// the descriptor numbered fd (given as text), and leaves the engine's
// console where it was. No fd leaves both as they are.
func separateStreams(fd string) error {
	if fd == "" {
		return nil
	}
	n, err := strconv.Atoi(fd)
	if err != nil || n < 3 {
		return fmt.Errorf("%s=%q is no descriptor of the test output", outputVariable, fd)
	}
	if C.quillon_test_separate(C.int(n)) != 0 {
		return fmt.Errorf("cannot send the test output to descriptor %d", n)
	}
	os.Stdout = os.NewFile(uintptr(n), "stdout")
	return nil
}
