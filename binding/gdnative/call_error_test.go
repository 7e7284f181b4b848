package gdnative

import "testing"

func TestCallErrorSaysWhyInWords(t *testing.T) {
	for _, c := range []struct {
		err  CallError
		want string
	}{
		{CallError{Method: "Node.get_node", Code: CallInvalidMethod}, "call of Node.get_node: no such method"},
		{CallError{Method: "add_child", Code: CallInvalidArgument, Argument: 0, Expected: VariantTypeObject},
			"call of add_child: argument 1 should be of type Object"},
		{CallError{Method: "f", Code: CallTooManyArguments}, "call of f: too many arguments"},
		{CallError{Method: "f", Code: CallTooFewArguments}, "call of f: too few arguments"},
		{CallError{Method: "f", Code: CallInstanceIsNull}, "call of f: no instance"},
		{CallError{Method: "f", Code: 9}, "call of f: engine call error 9"},
		{CallError{Method: "f", Code: CallInvalidArgument, Argument: 2, Expected: 99},
			"call of f: argument 3 should be of type VariantType(99)"},
	} {
		if got := c.err.Error(); got != c.want {
			t.Errorf("%+v: got %q, want %q", c.err, got, c.want)
		}
	}
}
