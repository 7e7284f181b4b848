# Engine resources made in Go and dropped, while Go's collector runs:
# textures from an image, meshes, shapes, and instances of a Go Reference
# class. Each is freed on the main thread (the Go destructor records its
# thread), with no engine error and no crash, and none is left over.
extends "res://checks.gd"

const N = 300
const FRAMES = 10

var maker
var objects_before = 0
var frames = 0

func _init():
	maker = load("res://maker.gdns").new()
	maker.MarkMain()
	objects_before = Performance.get_monitor(Performance.OBJECT_COUNT)
	maker.MakeTextures(N)
	maker.MakeMeshes(N)
	maker.MakeShapes(N)
	maker.MakeWatched(N)

# Some frames, each with a collection: the finalizers queue, the frame
# hook and the next calls into Go free.
func _idle(_delta):
	frames += 1
	maker.Collect()
	if frames < FRAMES:
		return false
	var w = maker.Watched()
	same(w[0], N, "every Watched instance was destroyed")
	same(w[1], 0, "none of them off the main thread")
	var left = Performance.get_monitor(Performance.OBJECT_COUNT) - objects_before
	check(left < 20, "no object left over: %d more than before" % left)
	summary("pressure")
	return true
