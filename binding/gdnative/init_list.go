package gdnative

var nativeScriptInit []func()

// SetNativeScriptInit names the functions that register the package's
// classes; they run, in order, when the engine initialises NativeScript
// (godot_nativescript_init), after every init function of the library's
// packages has finished. Generated code calls it from its package's init
// function; each call adds its functions after those of the calls before,
// so that a library made of several game packages registers them all.
func SetNativeScriptInit(funcs ...func()) {
	nativeScriptInit = append(nativeScriptInit, funcs...)
}

const missingInitMessage = "NativeScript initialization function was not set! Use `gdnative.SetNativeScriptInit` " +
	"to define the function that will run to register classes."

// noClassesMessage follows missingInitMessage and says what to do: a
// package whose registration code was never generated registers nothing.
const noClassesMessage = "no classes were registered: run quillc generate or quillc build in the game's package"

func runNativeScriptInit() {
	if len(nativeScriptInit) == 0 {
		Print(missingInitMessage)
		report(site{function: "gdnative.SetNativeScriptInit"}, "%s", missingInitMessage)
		Print(noClassesMessage)
		return
	}
	for _, f := range nativeScriptInit {
		runInit(f)
	}
	registerBindingClass()
}

func runInit(f func()) {
	defer recoverInto("NativeScript", "init", siteOf("nativeScriptInit", f), nil)
	if f != nil {
		f()
	}
}
