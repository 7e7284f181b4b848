# Eight engine threads call Go methods at once, each on an instance of its
# own (one made in the thread, one handed over), all of them sharing Go state.
#
# One instance is not called from several threads: the engine (3.2.3) races
# on the instance it calls, whatever language the class is written in.
extends "res://checks.gd"

const THREADS = 8
const CALLS = 10000

func _work(given):
	var own = given.get_script().new()
	var sum = 0
	var texts_ok = true
	for i in range(CALLS):
		sum += given.Add(i, 1)
		own.Bump()
		given.Bump()
		if i % 100 == 0 and own.Greet(str(i)) != "hello, " + str(i):
			texts_ok = false
	return [sum, own.Count(), given.Count(), texts_ok]

func _init():
	var script = load("res://counter.gdns")
	var threads = []
	for k in range(THREADS):
		var t = Thread.new()
		check(t.start(self, "_work", script.new()) == OK, "thread %d started" % k)
		threads.append(t)
	for k in range(THREADS):
		var r = threads[k].wait_to_finish()
		same(r[0], CALLS * (CALLS - 1) / 2 + CALLS, "thread %d: sum of the results" % k)
		same(r[1], CALLS, "thread %d: count of the instance made in the thread" % k)
		same(r[2], CALLS, "thread %d: count of the instance handed over" % k)
		same(r[3], true, "thread %d: texts" % k)
	same(script.new().Bumps(), 2 * THREADS * CALLS, "the calls of all threads, counted in shared Go state")
	summary("threads")
