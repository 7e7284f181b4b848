# What every driver shares: checks that count, and the summary line that
# gobinding_test reads,
#
#   quillon go NAME: N passed, M failed
#
# preceded by one "quillon go FAIL: ..." line per failed check.
extends SceneTree

var passed = 0
var failed = 0

func check(ok, what):
	if ok:
		passed += 1
	else:
		failed += 1
		print("quillon go FAIL: " + what)

# Equal values of the same engine type. Dictionaries (and arrays holding
# them) compare by identity in the engine, so those compare by content.
func same(got, want, what):
	# Values of different types are told apart first: == between them is a
	# script error, which would skip the check instead of failing it.
	var equal = typeof(got) == typeof(want)
	if equal:
		equal = got.hash() == want.hash() if typeof(got) in [TYPE_ARRAY, TYPE_DICTIONARY] else got == want
	check(equal and str(got) == str(want),
		"%s: got %s (type %d), want %s (type %d)" % [what, str(got), typeof(got), str(want), typeof(want)])

func summary(name):
	print("quillon go %s: %d passed, %d failed" % [name, passed, failed])
	quit()
