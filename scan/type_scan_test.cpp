/*
 * Tests the annotated type scan from Go source text to printed results. FirstPass looks at class
 * discovery alone, while Scan runs a whole scan, indexed or naive, and flattens it into three
 * strings: transcript, fault and class dump. The table tests pin these strings down for chosen
 * packages, and the last test generates packages from seeds and requires both scans to agree on
 * all three. Each run builds its own sources, arena and output, so nothing carries over from one
 * run to the next.
 */
#include "scan/type_scan.h"

#include <gtest/gtest.h>

#include <random>

#include "scan/testing/naive_scan.h"
#include "scan/testing/scan_test_support.h"
#include "model/registry_class.h"

namespace quillon::scan {
namespace {

using model::RegistryClass;

// "Name base=... alias=...;" for every class the first pass finds.
std::string FirstPass(const std::vector<std::string>& files) {
  // Each snippet gets its own path (/p/f0.go, /p/f1.go) and the package clause, so a case writes
  // only declarations. With up to ten files the paths sort in the order of the vector.
  testing::Sources sources;
  for (size_t i = 0; i < files.size(); ++i) sources.Parse("/p/f" + std::to_string(i) + ".go", "package p\n" + files[i]);
  base::Arena arena;
  std::string text;
  for (const auto& [name, registrable] : testing::FindRegistrableTypes(sources.Package(), arena)) {
    // The downcast is unchecked: it holds as long as FindRegistrableTypes yields RegistryClass
    // records here.
    auto& c = static_cast<const RegistryClass&>(*registrable);
    text += name + " base=" + c.GetBase() + " alias=" + c.Alias() + ";";
  }
  return text;
}

// The cases fix the details of the annotation: its letter case does not matter, the alias is the
// single word after exactly one space, and the last annotation of a doc comment decides, even when
// that removes an alias given before. A blank line between comment and type detaches the
// annotation.
TEST(TypeScanTest, ClassAnnotations) {
  struct Case {
    std::string source, classes;
  } cases[] = {
      {"// godot::register\ntype Player struct{}\n", "Player base= alias=;"},
      {"// GODOT::Register as Player\ntype P struct{}\n", "P base= alias=Player;"},
      {"// godot::register AS Player\ntype P struct{}\n", "P base= alias=Player;"},
      {"// godot::registerable\ntype P struct{}\n", "P base= alias=;"},
      {"// register with godot::register\ntype P struct{}\n", ""},
      {"/* godot::register */\ntype P struct{}\n", ""},
      {"/*\ngodot::register\n*/\ntype P struct{}\n", ""},
      {"// godot::register as my/Player\ntype P struct{}\n", "P base= alias=myPlayer;"},
      {"// godot::register as Player extra words\ntype P struct{}\n", "P base= alias=Player;"},
      {"// godot::register as  Player\ntype P struct{}\n", "P base= alias=;"},
      {"// godot::register as\ntype P struct{}\n", "P base= alias=;"},
      {"// godot::register\n// godot::register as Hero\ntype P struct{}\n", "P base= alias=Hero;"},
      {"// godot::register as Hero\n// godot::register\ntype P struct{}\n", "P base= alias=;"},
      {"// godot::register\ntype P int\n", ""},
      {"// godot::register\n\ntype P struct{}\n", ""},
      {"// godot::register\nvar P struct{}\n", ""},
      {"// godot::register\ntype (\n\tA struct{ godot.Node }\n\tB int\n\tC struct{}\n)\n",
       "A base=godot.Node alias=;C base= alias=;"},
      {"type (\n\t// godot::register\n\tA struct{}\n)\n", ""},  // a spec's own doc is not read
      {"// godot::register\ntype P struct{ x int; godot.Node2D; y godot.Object }\n", "P base=godot.Node2D alias=;"},
      {"// godot::register\ntype P struct{ *godot.Node }\n", "P base= alias=;"},
      {"// godot::register\ntype P = struct{ godot.Node }\n", "P base=godot.Node alias=;"},
      {"func f() {\n\t// godot::register\n\ttype P struct{}\n}\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstPass({c.source}), c.classes) << c.source;
}

// The second record replaces the first whole and nothing is merged: the base godot.Node disappears
// along with the alias First.
TEST(TypeScanTest, LaterFileReplacesAClassOfTheSameName) {
  EXPECT_EQ(FirstPass({"// godot::register as First\ntype P struct{ godot.Node }\n",
                       "// godot::register as Second\ntype P struct{}\n"}),
            "P base= alias=Second;");
}

// Runs the whole scan on files named by their keys; returns the transcript,
// the fault if any, and the classes.
struct ScanResult {
  // After a fault `classes` stays empty, and after a success `fatal` does. Both empty means a scan
  // that ended well and found no classes.
  std::string transcript, fatal, classes;
};
ScanResult Scan(const std::map<std::string, std::string>& files, bool naive = false) {
  testing::Sources sources;
  for (const auto& [path, source] : files) sources.Parse(path, source);
  // The records live in the arena and the trees in `sources`, so both have to last until DumpTable
  // has turned the table into text.
  base::Arena arena;
  testing::RecordingOutput out;
  FatalOr<ClassTable> table = naive ? testing::NaiveLookupRegistrableTypeDeclarations(sources.Package(), arena, out)
                                    : LookupRegistrableTypeDeclarations(sources.Package(), arena, out);
  // Taken whether or not the scan failed, because what was printed before a fault is part of the
  // result.
  ScanResult result{out.Transcript(), "", ""};
  if (table.ok()) {
    result.classes = testing::DumpTable(*table);
  } else {
    result.fatal = testing::Describe(table.error());
  }
  return result;
}

// b.go is written first, but the map sorts its keys, so a.go is scanned first. That gives method A
// before B and signal a before b, and lets the constructor Second of b.go replace First of a.go.
TEST(TypeScanTest, MembersGroupByFileInPathOrderAndTheLastConstructorStays) {
  ScanResult r = Scan({
      {"/p/b.go",
       "package p\n// godot::constructor(Player)\nfunc Second() *Player { return nil }\n"
       "func (p *Player) B() {}\nvar s = gdnative.Signal{Name: \"b\"}\n"},
      {"/p/a.go",
       "package p\n// godot::register\ntype Player struct { godot.Node\n X gdnative.Int `hint:\"none\"` }\n"
       "// godot::constructor(Player)\nfunc First() *Player { return nil }\n"
       "// godot::destructor(Player)\nfunc Free() {}\n"
       "func (p *Player) A() {}\nvar s = gdnative.Signal{Name: \"a\"}\n"},
  });
  // Replacing a constructor is silent: neither a warning nor a fault.
  EXPECT_EQ(r.transcript, "");
  EXPECT_EQ(r.fatal, "");
  EXPECT_EQ(r.classes,
            "Player class base=godot.Node alias=\n"
            "  constructor class=Player func=Second\n"
            "  destructor class=Player func=Free\n"
            "  method class=Player name=A alias= params=() results=()\n"
            "  method class=Player name=B alias= params=() results=()\n"
            "  property name=X alias= kind=gdnative.VariantTypeInt type=gdnative.Int hint=None hint_string= "
            "usage=Default rset=Disabled\n"
            "  signal name=\"a\" args= defaults=\n"
            "  signal name=\"b\" args= defaults=\n");
}

// In a package with a class, the init function and the unreadable destructor annotation would each
// be a fault, as the next test shows. No fault here therefore means that the member scans did not
// run.
TEST(TypeScanTest, WithoutClassesNothingElseIsScanned) {
  ScanResult r = Scan({{"/p/a.go", "package p\nfunc init() {}\n// godot::destructor((X))\nfunc f() {}\n"}});
  EXPECT_EQ(r.fatal, "");
  EXPECT_EQ(r.classes, "");
}

// The transcripts follow from the walk, class by class and file by file within each class. In the
// second case A has no constructor and reaches the unreadable annotation, while B finds NewB
// before it, so the message prints once. In the last case a.go warns for A and again for B, and
// only then does B meet the bad tag in b.go.
TEST(TypeScanTest, FaultsStopTheScanAfterWhatWasPrinted) {
  // Two classes, so that a message repeated for each class shows up twice.
  const std::string classes = "package p\n// godot::register\ntype A struct{}\n// godot::register\ntype B struct{}\n";
  // Parse messages end without a newline, so two in a row stand directly against each other in the
  // transcript. The signal warnings bring their own.
  const std::string many = ", many parenthesis";
  struct Case {
    std::string name;
    std::map<std::string, std::string> files;
    // An empty `fatal` expects the scan to run to its end.
    std::string transcript, fatal;
  } cases[] = {
      {"unreadable constructor annotations print once per class that reaches them",
       {{"/p/a.go", classes}, {"/p/b.go", "package p\n// godot::constructor((X))\nfunc f() {}\n"}},
       "out:could not parse constructor comment godot::constructor((X))" + many +
           "out:could not parse constructor comment godot::constructor((X))" + many,
       ""},
      {"but not for a class whose own annotation comes first",
       {{"/p/a.go", classes},
        {"/p/b.go",
         "package p\n// godot::constructor(B)\nfunc NewB() *B { return nil }\n"
         "// godot::constructor((X))\nfunc f() {}\n"}},
       "out:could not parse constructor comment godot::constructor((X))" + many,
       ""},
      {"a bad constructor stops at its class",
       {{"/p/a.go", classes},
        {"/p/b.go",
         "package p\n// godot::constructor((X))\nfunc f() {}\n"
         "// godot::constructor(B)\nfunc NewB(x int) *B { return nil }\n"}},
       "out:could not parse constructor comment godot::constructor((X))" + many +
           "out:could not parse constructor comment godot::constructor((X))" + many,
       "constructor: constructors of B values take no params but NewB takes 1"},
      {"an unreadable destructor annotation stops the first class",
       {{"/p/a.go", classes}, {"/p/b.go", "package p\n// godot::destructor((B))\nfunc f() {}\n"}},
       "",
       "unreadable destructor: could not parse destructor comment godot::destructor((B))" + many},
      {"an init function after the constructor scan's messages",
       {{"/p/a.go", classes + "// godot::constructor(A))\nfunc f() {}\nfunc init() {}\n"}},
       "out:could not parse constructor comment godot::constructor(A))" + many,
       "init: init function present on files, you can not provide your own init function while autoregistering "
       "classes"},
      {"signal warnings of earlier files and classes stay",
       {{"/p/a.go", classes + "var s = gdnative.Signal{Name: \"s\", Args: x}\n"},
        {"/p/b.go", "package p\ntype B struct { X gdnative.Int `hint:\"bad\"` }\n"}},
       "out:WARNING: arguments on signal \"s\" has the wrong type, it should be *ast.CompositeLit, arguments will be "
       "ignored\n"
       "out:WARNING: arguments on signal \"s\" has the wrong type, it should be *ast.CompositeLit, arguments will be "
       "ignored\n",
       "property tag: on property X: unknown hint bad, it must be one of none, range, expRange, enum, expEasing, "
       "length, spriteFrame, keyAccel, flags, layers2DRender, layers2DPhysics, layers3DRender, layers3DPhysics, file, dir, "
       "globalFile, globalDir, resourceType, multilineText, placeholderText, colorNoAlpha, imageCompressLossy, "
       "imageCompressLossless, objectId, typeString, nodePathToEditedNode, methodOfVariantType, methodOfBaseType, "
       "methodOfInstance, methodOfScript, propertyOfVariantType, propertyOfBaseType, propertyOfInstance, "
       "propertyOfScript, max"},
  };
  for (const Case& c : cases) {
    // Both scans face the same written expectation, which catches a mistake they share. The random
    // comparison below cannot do that.
    for (bool naive : {false, true}) {
      ScanResult r = Scan(c.files, naive);
      EXPECT_EQ(r.transcript, c.transcript) << c.name << (naive ? " (naive)" : "");
      EXPECT_EQ(r.fatal, c.fatal) << c.name << (naive ? " (naive)" : "");
    }
  }
}

// Random packages built from pieces that exercise every scan, including
// the faults (rarely, so that most runs get far), compared between the
// indexed scan and the scan as defined.
class RandomPackage {
 public:
  // The seed decides the whole package, so a failing seed can be run again. The standard fixes the
  // engine's sequence but not the distribution's, so another standard library may build other
  // packages from the same seed.
  explicit RandomPackage(unsigned seed) : random_(seed) {}

  // Each call draws further from the engine, so a second call on the same object gives other
  // files. Call it once and hand the same map to both scans.
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    const int count = 1 + Below(6);
    for (int f = 0; f < count; ++f) {
      std::string source = "package p\n";
      // From 0 to 11 pieces: a file may hold nothing but its package clause.
      const int pieces = Below(12);
      for (int i = 0; i < pieces; ++i) source += Piece();
      // The random letter makes path order differ from the order of creation, and the number keeps
      // paths distinct when a letter repeats. With the letters c and a, /p/a1.go sorts before
      // /p/c0.go.
      files["/p/" + std::string(1, static_cast<char>('a' + Below(26))) + std::to_string(f) + ".go"] = source;
    }
    return files;
  }

 private:
  // Gives 0 to n - 1; n must be at least 1, or the range of the distribution is invalid.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool OneIn(int n) { return Below(n) == 0; }
  // Classes and names that are not classes, sometimes differing in case.
  std::string Name() {
    static const char* names[] = {"A", "B", "C", "D", "a", "Zed"};
    // The bound is the length of the list and has to change with it.
    return names[Below(6)];
  }
  std::string Signal() {
    switch (Below(5)) {
      case 0:
        return "gdnative.Signal{Name: \"s" + std::to_string(Below(100)) + "\"}";
      case 1:
        // Args comes before Name here, and its value is a call, not a composite literal.
        return "gdnative.Signal{Args: args(), Name: \"w" + std::to_string(Below(100)) + "\"}";
      case 2:
        return "&gdnative.Signal{Name: \"d\", DefaultArgs: []*gdnative.Variant{}, Args: x}";
      case 3:
        // One signal literal inside the arguments of another, so that both scans must treat
        // nesting alike.
        return "gdnative.Signal{Name: \"n\", Args: []*gdnative.SignalArgument{gdnative.Signal{Name: \"in\"}}}";
      default:
        return "gdnative.Signal{}";
    }
  }
  // Half of the bodies hold a signal, so signals occur inside functions and methods as well as in
  // package variables.
  std::string Body() { return OneIn(2) ? "{ _ = " + Signal() + " }" : "{}"; }
  // Nothing keeps the declarations unique: a package may declare the same type or method several
  // times. That is enough for the scans, which work on parsed files, and it exercises the rules on
  // which of several records stays.
  std::string Piece() {
    const std::string n = Name();
    switch (Below(11)) {
      case 0:
        return "// godot::register" + std::string(OneIn(3) ? " as X" + n : "") + "\ntype " + n +
               " struct { godot.Node\n\tSpeed gdnative.Real `hint:\"range\"`\n\tcount int `hint:\"none\"`\n}\n";
      case 1:
        // The type carries no annotation, but its fields still matter when another piece registers
        // the same name.
        return "type " + n + " struct { Lives gdnative.Int `usage:\"" + (OneIn(15) ? "bad" : "storage") + "\"` }\n";
      case 2: {
        // The accepted shape is listed three times, so half of the constructors are good and a run
        // is not stopped too early too often.
        static const char* shapes[] = {"() *%", "() *%", "() *%", "(x int) *%", "() %", "()"};
        std::string shape = shapes[Below(6)];
        // Puts the class name in place of '%', or at the end of a shape without one: for A, "()
        // *%" becomes "() *A" and "()" becomes "()A".
        shape.replace(shape.find('%') == std::string::npos ? shape.size() : shape.find('%'),
                      shape.find('%') == std::string::npos ? 0 : 1, n);
        return "// godot::constructor(" + n + ")\nfunc New" + n + std::to_string(Below(9)) + shape + " " + Body() +
               "\n";
      }
      case 3:
        return "// godot::destructor(" + n + ")\nfunc Free" + n + std::to_string(Below(9)) +
               (OneIn(10) ? "(x int)" : "()") + " " + Body() + "\n";
      case 4:
        // Doubled parentheses make either annotation unreadable. For a destructor that is a fault,
        // for a constructor only a message, so the destructor form is drawn once in eight.
        return OneIn(8) ? "// godot::destructor((" + n + "))\nfunc odd() {}\n"
                        : "// godot::constructor((" + n + "))\nfunc odd() " + Body() + "\n";
      case 5:
      case 6:
        // Exported and unexported names both occur, each with and without an export annotation.
        return std::string(OneIn(3) ? "// godot::export as m\n" : "") + "func (r *" + n + ") " +
               (OneIn(2) ? "M" : "m") + std::to_string(Below(9)) + "(x, y int, f func()) (bool, error) " + Body() +
               "\n";
      case 7:
        return "var v" + std::to_string(Below(1000)) + " = " + Signal() + "\n";
      case 8:
        return "func helper" + std::to_string(Below(1000)) + "() " + Body() + "\n";
      case 9:
        // An init function is a fault as soon as the package has a class, so it is kept rare;
        // otherwise the piece is a method with a value receiver.
        return OneIn(12) ? "func init() {}\n"
                         : "func (r " + n + ") V" + std::to_string(Below(9)) + "() " + Body() + "\n";
      default:
        // A doc comment on a type group registers every struct in it, so this piece adds two
        // classes, for A the pair A and QA.
        return "// godot::register\ntype (\n\t" + n + " struct{}\n\tQ" + n + " struct{ godot.Sprite }\n)\n";
    }
  }

  // Every draw advances this engine, so adding or reordering a draw changes the packages that the
  // seeds stand for.
  std::mt19937 random_;
};

TEST(TypeScanTest, IndexedScanMatchesTheScanAsDefined) {
  int faults = 0, warnings = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::map<std::string, std::string> files = RandomPackage(seed).Files();
    ScanResult indexed = Scan(files);
    ScanResult naive = Scan(files, /*naive=*/true);
    // Joined so that a mismatch prints the whole package next to its seed.
    std::string sources;
    for (const auto& [path, source] : files) sources += "== " + path + "\n" + source;
    EXPECT_EQ(indexed.transcript, naive.transcript) << "seed " << seed << "\n" << sources;
    EXPECT_EQ(indexed.fatal, naive.fatal) << "seed " << seed << "\n" << sources;
    EXPECT_EQ(indexed.classes, naive.classes) << "seed " << seed << "\n" << sources;
    // Counting the naive results is enough, since the comparisons above already require the
    // indexed ones to be equal.
    faults += !naive.fatal.empty();
    // Counts any printed text, so messages about unreadable constructor annotations are included.
    warnings += !naive.transcript.empty();
  }
  // The pieces must reach both outcomes often enough to mean something.
  EXPECT_GT(faults, 40);
  // Of the 400 runs at least 41 must end without a fault, or the class dumps would hardly be
  // compared.
  EXPECT_LT(faults, 360);
  EXPECT_GT(warnings, 40);
}

}  // namespace
}  // namespace quillon::scan
