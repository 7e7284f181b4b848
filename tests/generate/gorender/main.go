// Command gorender executes the registration code template with Go's own
// text/template against a registry model read from JSON, the way quillc
// executes it with its own engine. It serves as the reference for the
// template's output and as the comparison in the generate benchmark.
//
//	gorender -template T -model M.json [-out F] [-repeat N]
package main

import (
	"bytes"
	"encoding/json"
	"flag"
	"fmt"
	"os"
	"strings"
	"text/template"
	"time"
)

type registryMethodParam struct {
	ParamName string `json:"name"`
	ParamKind string `json:"kind"`
}

func (p *registryMethodParam) Name() string { return p.ParamName }
func (p *registryMethodParam) Kind() string { return p.ParamKind }

var conversions = map[string]string{
	"bool": "AsBool()", "uint": "AsUint()", "int": "AsInt()", "float64": "AsReal()",
	"string": "AsString()", "vector2": "AsVector2()", "vector3": "AsVector3()", "rect2": "AsRect2()",
	"transform2d": "AsTransform2D()", "plane": "AsPlane()", "quat": "AsQuat()", "aabb": "AsAabb()",
	"basis": "AsBasis()", "transform": "AsTransform()", "color": "AsColor()", "nodepath": "AsNodePath()",
	"rid": "AsRid()", "object": "AsObject()", "dictionary": "AsDictionary()", "arraytype": "AsArray()",
	"arraytype_byte": "AsPoolByteArray()", "arraytype_int": "AsPoolIntArray()",
	"arraytype_float": "AsPoolRealArray()", "arraytype_string": "AsPoolStringArray()",
	"arraytype_vector2": "AsPoolVector2Array()", "arraytype_vector3": "AsPoolVector3Array()",
	"arraytype_color": "AsPoolColorArray()",
}

var aliases = map[string]string{
	"byte": "int", "int8": "int", "int16": "int", "int32": "int", "int64": "int",
	"gdnative.Int64T": "int", "gdnative.SignedChar": "int",
	"uint8": "uint", "uint16": "uint", "uint32": "uint", "uint64": "uint", "gdnative.Uint": "uint",
	"gdnative.Uint8T": "uint", "gdnative.Uint32T": "uint", "gdnative.Uint64T": "uint",
	"float32": "float64", "gdnative.Float": "float64", "gdnative.Double": "float64",
	"gdnative.Char": "string", "gdnative.String": "string", "gdnative.WcharT": "string",
}

func parseArrayType(text string) string {
	var collected strings.Builder
	inside, depth := false, 0
	for _, c := range text {
		switch {
		case !inside && c == '[':
			inside, depth = true, 1
		case !inside:
		case c == ']' && depth == 1:
			inside, depth = false, 0
		default:
			if c == ']' {
				depth--
			} else if c == '[' {
				depth++
			}
			collected.WriteRune(c)
		}
	}
	return "arraytype_" + strings.ReplaceAll(collected.String(), "gdnative.", "")
}

func (p *registryMethodParam) ConvertFunction() string {
	k := p.ParamKind
	if v, ok := conversions[k]; ok {
		return v
	}
	if a, ok := aliases[k]; ok {
		return conversions[a]
	}
	c := ""
	if strings.HasPrefix(k, "gdnative.") {
		c = k
	}
	if strings.HasPrefix(k, "godot.") || strings.HasPrefix(k, "*godot.") {
		c = "AsObject()"
	}
	if strings.Contains(k, "ArrayType") {
		c = conversions[parseArrayType(k)]
	}
	if strings.Contains(k, "MapType") {
		c = "AsDictionary()"
	}
	if c == "" {
		c = "AsObject()"
	}
	return c
}

func (p *registryMethodParam) ReadsByAccessor() bool {
	return strings.HasPrefix(p.ConvertFunction(), "As")
}

func (p *registryMethodParam) HasConversion() bool {
	for _, form := range []string{"ArrayType", "*ArrayType", "MapType", "*MapType"} {
		if strings.HasPrefix(p.ParamKind, form) {
			return false
		}
	}
	return true
}

func (p *registryMethodParam) NamesEngineClass() bool {
	return strings.HasPrefix(p.ParamKind, "godot.") || strings.HasPrefix(p.ParamKind, "*godot.")
}

type registryMethod struct {
	MethodName   string                 `json:"name"`
	MethodAlias  string                 `json:"alias"`
	Params       []*registryMethodParam `json:"params"`
	ReturnValues []string               `json:"returns"`
}

func (m *registryMethod) GetName() string                   { return m.MethodName }
func (m *registryMethod) Alias() string                     { return m.MethodAlias }
func (m *registryMethod) Arguments() []*registryMethodParam { return m.Params }
func (m *registryMethod) HasReturns() bool                  { return len(m.ReturnValues) > 0 }
func (m *registryMethod) GetReturnValues() string           { return strings.Join(m.ReturnValues, ", ") }
func (m *registryMethod) GetParams() string {
	parts := make([]string, len(m.Params))
	for i, p := range m.Params {
		parts[i] = p.ParamName + " " + p.ParamKind
	}
	return strings.Join(parts, ", ")
}
func (m *registryMethod) FunctionCallWithParams() string {
	names := make([]string, len(m.Params))
	for i, p := range m.Params {
		names[i] = p.ParamName
	}
	return fmt.Sprintf("%s(%s)", m.MethodName, strings.Join(names, ", "))
}

func (m *registryMethod) GodotName() string {
	n := m.MethodName
	if len(n) > 1 && n[0] == 'V' && isUpperLatin1(n[1]) {
		return strings.ToLower("_" + n[1:])
	}
	return n
}

func isUpperLatin1(b byte) bool {
	return (b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xD6) || (b >= 0xD8 && b <= 0xDE)
}

var wrappers = map[string][2]string{
	"bool": {"Bool", "Bool"}, "uint": {"Uint", "Uint64T"}, "int": {"Int", "Int64T"},
	"float64": {"Real", "Double"}, "string": {"String", "String"},
}

func (m *registryMethod) NewVariantType() string {
	n := len(m.ReturnValues)
	if n == 1 {
		if w, ok := wrappers[m.ReturnValues[0]]; ok {
			return fmt.Sprintf("NewVariant%s(gdnative.%s(value))", w[0], w[1])
		}
		return "value"
	}
	if n == 2 || n == 3 {
		for _, k := range m.ReturnValues {
			if k != "float32" && k != "float64" && k != "gdnative.Real" && k != "gdnative.Double" {
				return "value"
			}
		}
		return fmt.Sprintf("NewVariant%s(gdnative.%s(value))", fmt.Sprintf("Vector%d", n), fmt.Sprintf("NewVector%d", n))
	}
	return "value"
}

// UnconvertibleResult is the first result type text that no variant holds,
// or "".
func (m *registryMethod) UnconvertibleResult() string {
	for _, k := range m.ReturnValues {
		if !resultConverts(k) {
			return k
		}
	}
	return ""
}

var (
	predeclared = map[string]bool{"bool": true, "string": true, "int": true, "int8": true, "int16": true,
		"int32": true, "int64": true, "uint": true, "uint8": true, "uint16": true, "uint32": true, "uint64": true,
		"uintptr": true, "byte": true, "rune": true, "float32": true, "float64": true, "complex64": true,
		"complex128": true, "error": true, "any": true}
	poolElements = map[string]bool{"byte": true, "uint8": true, "int32": true, "string": true, "any": true,
		"gdnative.Real": true, "gdnative.String": true, "gdnative.Vector2": true, "gdnative.Vector3": true,
		"gdnative.Color": true, "ArrayType[]": true}
)

func resultConverts(k string) bool {
	switch {
	case k == "error" || k == "complex64" || k == "complex128" || k == "gdnative.Pointer":
		return false
	case strings.HasPrefix(k, "MapType") || strings.HasPrefix(k, "*MapType") || strings.HasPrefix(k, "*ArrayType"):
		return false
	case strings.HasPrefix(k, "ArrayType[") && strings.HasSuffix(k, "]"):
		return poolElements[k[len("ArrayType["):len(k)-1]]
	case strings.HasPrefix(k, "*"):
		p := k[1:]
		return !predeclared[p] && (!strings.HasPrefix(p, "gdnative.") || p == "gdnative.Variant")
	}
	return true
}

func (m *registryMethod) WrapsResultsInVector() bool {
	return strings.HasPrefix(m.NewVariantType(), "NewVariantVector")
}

type registryProperty struct {
	PropName     string `json:"name"`
	PropAlias    string `json:"alias"`
	PropKind     string `json:"kind"`
	GdnativeKind string `json:"gdnativeKind"`
	PropHint     string `json:"hint"`
	PropHintStr  string `json:"hintString"`
	PropUsage    string `json:"usage"`
	PropRset     string `json:"rset"`
	setFunc      string
	getFunc      string
}

func (p *registryProperty) Name() string       { return p.PropName }
func (p *registryProperty) Alias() string      { return p.PropAlias }
func (p *registryProperty) Kind() string       { return p.GdnativeKind }
func (p *registryProperty) Hint() string       { return p.PropHint }
func (p *registryProperty) HintString() string { return p.PropHintStr }
func (p *registryProperty) Usage() string      { return p.PropUsage }
func (p *registryProperty) RsetType() string   { return p.PropRset }

// HoldsObject tells whether the field is a pointer to an engine class.
func (p *registryProperty) HoldsObject() bool {
	name := strings.TrimPrefix(p.GdnativeKind, "*godot.")
	if name == p.GdnativeKind || name == "" {
		return false
	}
	for _, c := range name {
		if !(c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z' || c >= '0' && c <= '9' || c == '_') {
			return false
		}
	}
	return true
}
func (p *registryProperty) ClassHintString() string {
	if !p.HoldsObject() || p.PropHintStr != "" {
		return ""
	}
	return "godot.GeneratedClassName[" + p.GdnativeKind + "]()"
}
func (p *registryProperty) HasConversion() bool {
	if p.HoldsObject() {
		return true
	}
	switch k := p.GdnativeKind; k {
	case "bool", "int", "int64", "float32", "float64", "string":
		return true
	default:
		return len(k) > len("gdnative.") && strings.HasPrefix(k, "gdnative.")
	}
}
func (p *registryProperty) SetConvert() string {
	if p.HoldsObject() {
		registered := p.PropAlias
		if registered == "" {
			registered = p.PropName
		}
		return fmt.Sprintf("godot.GeneratedObjectProperty(property, class.class.%s, %q)", p.PropName, registered)
	}
	if p.GdnativeKind == "gdnative.Int" {
		return "gdnative.Int(property.AsInt())"
	}
	return fmt.Sprintf("property.As%s()", strings.ReplaceAll(p.GdnativeKind, "gdnative.", ""))
}
func (p *registryProperty) GetConvert() string {
	if p.HoldsObject() {
		return fmt.Sprintf("godot.GeneratedObjectVariant(class.class.%s)", p.PropName)
	}
	if p.GdnativeKind == "gdnative.Int" {
		return fmt.Sprintf("gdnative.NewVariant%s(gdnative.Int64T(class.class.%s))", "Int", p.PropName)
	}
	return fmt.Sprintf("gdnative.NewVariant%s(class.class.%s)", strings.TrimPrefix(p.GdnativeKind, "gdnative."), p.PropName)
}
func (p *registryProperty) SetFunc(first, second string) string {
	if p.setFunc == "" {
		p.setFunc = fmt.Sprintf("gdnative.NewGodotPropertySetter(%q, %s, %sInstances)", first, p.PropKind, second)
	}
	return p.setFunc
}
func (p *registryProperty) GetFunc(first, second string) string {
	if p.getFunc == "" {
		p.getFunc = fmt.Sprintf("gdnative.NewGodotPropertyGetter(%q, %s, %sInstances)", first, p.PropKind, second)
	}
	return p.getFunc
}

type registrySignal struct {
	SigName     string `json:"name"`
	SigArgs     string `json:"args"`
	SigDefaults string `json:"defaults"`
}

func (s *registrySignal) Name() string     { return s.SigName }
func (s *registrySignal) Args() string     { return s.SigArgs }
func (s *registrySignal) Defaults() string { return s.SigDefaults }

type registryClass struct {
	Base       string              `json:"base"`
	ClassAlias string              `json:"alias"`
	Ctor       string              `json:"constructor"`
	Dtor       string              `json:"destructor"`
	MethodList []*registryMethod   `json:"methods"`
	PropList   []*registryProperty `json:"properties"`
	SignalList []*registrySignal   `json:"signals"`
}

func (c *registryClass) GetBase() string                 { return c.Base }
func (c *registryClass) Alias() string                   { return c.ClassAlias }
func (c *registryClass) HasConstructor() bool            { return c.Ctor != "" }
func (c *registryClass) Constructor() string             { return c.Ctor }
func (c *registryClass) HasDestructor() bool             { return c.Dtor != "" }
func (c *registryClass) Destructor() string              { return c.Dtor }
func (c *registryClass) Methods() []*registryMethod      { return c.MethodList }
func (c *registryClass) Properties() []*registryProperty { return c.PropList }
func (c *registryClass) Signals() []*registrySignal      { return c.SignalList }

// RegistryData is what the template receives.
type RegistryData struct {
	Package string
	Classes map[string]*registryClass
}

// GDNativeInit renders the call that hands the classes' init functions to
// the binding, in ascending order of class name.
func (d RegistryData) GDNativeInit() string {
	names := make([]string, 0, len(d.Classes))
	for name := range d.Classes {
		names = append(names, "nativeScriptInit"+name)
	}
	sortStrings(names)
	return fmt.Sprintf("gdnative.SetNativeScriptInit(%s)", strings.Join(names, ", "))
}

func sortStrings(s []string) {
	for i := 1; i < len(s); i++ {
		for j := i; j > 0 && s[j] < s[j-1]; j-- {
			s[j], s[j-1] = s[j-1], s[j]
		}
	}
}

func main() {
	templatePath := flag.String("template", "", "template file")
	modelPath := flag.String("model", "", "registry model as JSON")
	outPath := flag.String("out", "", "output file (default: standard output)")
	repeat := flag.Int("repeat", 1, "execute this many times and report the time per execution")
	flag.Parse()

	modelText, err := os.ReadFile(*modelPath)
	if err != nil {
		fail(err)
	}
	var data RegistryData
	if err := json.Unmarshal(modelText, &data); err != nil {
		fail(err)
	}
	start := time.Now()
	var out bytes.Buffer
	for i := 0; i < *repeat; i++ {
		out.Reset()
		tmpl, err := template.ParseFiles(*templatePath)
		if err != nil {
			fail(err)
		}
		if err := tmpl.Execute(&out, data); err != nil {
			fail(err)
		}
	}
	if *repeat > 1 {
		fmt.Fprintf(os.Stderr, "%.3f ms per execution\n", float64(time.Since(start).Microseconds())/1000/float64(*repeat))
	}
	if *outPath == "" {
		os.Stdout.Write(out.Bytes())
		return
	}
	if err := os.WriteFile(*outPath, out.Bytes(), 0o666); err != nil {
		fail(err)
	}
}

func fail(err error) {
	fmt.Fprintln(os.Stderr, "gorender:", err)
	os.Exit(1)
}
