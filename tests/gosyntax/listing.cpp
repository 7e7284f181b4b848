/*
 * Turns one Go file, parsed with gosyntax, into lines of text that can be compared with a listing
 * made from go/parser. GoListing appends everything to one string: comment groups, package and
 * declarations first, then the results of three separate walks over the tree, for struct fields,
 * for the nodes and for printed forms. Lister renders positions, comments and nodes for it, using
 * the FileSet that the file was parsed into. A file that fails to parse yields only its name and
 * the error. ListingLinesAgree then compares single lines and tolerates differences in how a
 * printed form was broken over lines.
 */
#include "tests/gosyntax/listing.h"

#include <cstdint>
#include <cstdio>

#include "gosyntax/ast.h"
#include "gosyntax/parser.h"
#include "gosyntax/printer.h"
#include "gosyntax/walk.h"
#include "strconv/quote.h"

namespace testsupport {
namespace {

using namespace gosyntax;

// Keeps a reference to the FileSet, which must outlive it and be the one that the nodes' positions
// were made with.
class Lister {
 public:
  explicit Lister(const FileSet& fset) : fset_(fset) {}

  // Gives "LINE:COLUMN", such as "12:5", or "-" for a position that is not set. The parameter type
  // is qualified because inside the class the method's name hides the type.
  std::string Pos(gosyntax::Pos p) const {
    if (p == kNoPos) return "-";
    Position position = fset_.PositionOf(p);
    return std::to_string(position.line) + ":" + std::to_string(position.column);
  }

  // A missing group gives "-", so it stays distinct from any group that is present. The comments
  // of a group are quoted one by one and joined with "|".
  static std::string Texts(const CommentGroup* g) {
    if (g == nullptr) return "-";
    std::string out;
    for (const Comment* c : g->List) {
      if (!out.empty()) out += "|";
      out += strconv::Quote(c->Text());
    }
    return out;
  }

  // An empty list gives an empty string, as for an embedded struct field, which has no names.
  static std::string Names(const List<Ident>& list) {
    std::string out;
    for (const Ident* id : list) {
      if (!out.empty()) out += ",";
      out += id->Name();
    }
    return out;
  }

  // Writes kind, start and end, then whatever the node holds that its children would not reveal:
  // operators, literal text, flags and the positions of punctuation. Children are left out,
  // because the walk in GoListing visits them itself. Adding, dropping or reordering a part
  // changes the tree digest, so the Go side has to change with it.
  std::string Node(const gosyntax::Node* n) const {
    std::string s = std::string(KindName(n->kind)) + " " + Pos(PosOf(n)) + " " + Pos(EndOf(n));
    switch (n->kind) {
      case Kind::Ident:
        s += " " + std::string(static_cast<const Ident*>(n)->Name());
        break;
      case Kind::BasicLit: {
        auto* x = static_cast<const BasicLit*>(n);
        s += " " + std::string(TokenString(x->Kind)) + " " + strconv::Quote(x->Value());
        break;
      }
      case Kind::Comment:
        s += " " + strconv::Quote(static_cast<const Comment*>(n)->Text());
        break;
      case Kind::BinaryExpr:
        s += " " + std::string(TokenString(static_cast<const BinaryExpr*>(n)->Op));
        break;
      case Kind::UnaryExpr:
        s += " " + std::string(TokenString(static_cast<const UnaryExpr*>(n)->Op));
        break;
      case Kind::AssignStmt:
        s += " " + std::string(TokenString(static_cast<const AssignStmt*>(n)->Tok));
        break;
      case Kind::IncDecStmt:
        s += " " + std::string(TokenString(static_cast<const IncDecStmt*>(n)->Tok));
        break;
      case Kind::BranchStmt:
        s += " " + std::string(TokenString(static_cast<const BranchStmt*>(n)->Tok));
        break;
      case Kind::GenDecl: {
        auto* x = static_cast<const GenDecl*>(n);
        s += " " + std::string(TokenString(x->Tok)) + " " + Pos(x->Lparen) + " " + Pos(x->Rparen);
        break;
      }
      case Kind::RangeStmt: {
        auto* x = static_cast<const RangeStmt*>(n);
        s += " " + std::string(TokenString(x->Tok)) + " " + Pos(x->TokPos);
        break;
      }
      case Kind::ChanType: {
        auto* x = static_cast<const ChanType*>(n);
        s += " " + std::to_string(x->Dir) + " " + Pos(x->Arrow);
        break;
      }
      // Tells the three-index form a[i:j:k] from a[i:j].
      case Kind::SliceExpr:
        s += static_cast<const SliceExpr*>(n)->Slice3 ? " true" : " false";
        break;
      case Kind::EmptyStmt:
        s += static_cast<const EmptyStmt*>(n)->Implicit ? " true" : " false";
        break;
      case Kind::CallExpr: {
        auto* x = static_cast<const CallExpr*>(n);
        s += " " + Pos(x->Lparen) + " " + Pos(x->Ellipsis);
        break;
      }
      case Kind::FieldList: {
        auto* x = static_cast<const FieldList*>(n);
        s += " " + Pos(x->Opening) + " " + Pos(x->Closing);
        break;
      }
      // The position of "=" is what sets an alias, type A = B, apart from a definition, type A B.
      case Kind::TypeSpec:
        s += " " + Pos(static_cast<const TypeSpec*>(n)->Assign);
        break;
      case Kind::FuncType:
        s += " " + Pos(static_cast<const FuncType*>(n)->Func);
        break;
      case Kind::KeyValueExpr:
        s += " " + Pos(static_cast<const KeyValueExpr*>(n)->Colon);
        break;
      // The other kinds are described by their kind and span alone.
      default:
        break;
    }
    return s;
  }

 private:
  const FileSet& fset_;
};

// A printed form as golisting gives it: "=TEXT", or for a text over
// several lines (a raw string may hold newlines) "~" and the text without
// white space and semicolons.
std::string Printed(const Expr* x) {
  // For example, "struct {\n\ta int\n}" becomes "~struct{aint}". Semicolons go along with the
  // white space because a line break can stand in for one between fields or statements. Blanks
  // inside string literals are removed too, which does no harm as long as both sides do it.
  std::string text = PrintExpr(x);
  if (text.find('\n') == std::string::npos) return "=" + text;
  std::string stripped = "~";
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\f' && c != '\v' && c != '\r' && c != ';') stripped += c;
  }
  return stripped;
}

// A null list counts as 0, as for a function without a receiver or a type without type parameters.
size_t NumFields(const FieldList* list) { return list == nullptr ? 0 : list->NumFields(); }

}  // namespace

std::string GoListing(const std::string& path, bool full) {
  FileSet fset;
  std::string b = "file " + path + "\n";
  base::Result<File*> parsed = ReadAndParseFile(fset, path);
  // No tree is listed after an error: such a file's block is a single "error" line, so the message
  // must agree as well as the rejection.
  if (!parsed.ok()) return b + "error " + parsed.error().message() + "\n";
  const File* f = *parsed;
  Lister l(fset);

  // Lists all of the file's groups, including those attached to no declaration, which the doc= and
  // comment= parts below would miss.
  for (const CommentGroup* g : f->Comments) {
    b += "group " + l.Pos(PosOf(g)) + " " + l.Pos(EndOf(g)) + " " + Lister::Texts(g) + "\n";
  }
  b += "package " + std::string(f->Name->Name()) + " " + l.Pos(f->Package) + " doc=" + Lister::Texts(f->Doc) + "\n";
  for (const Decl* d : f->Decls) {
    if (auto* g = As<GenDecl>(d)) {
      b += "decl " + std::string(TokenString(g->Tok)) + " " + l.Pos(PosOf(g)) +
           " lparen=" + (g->Lparen != kNoPos ? "true" : "false") + " doc=" + Lister::Texts(g->Doc) + "\n";
      for (const Spec* s : g->Specs) {
        if (auto* is = As<ImportSpec>(s)) {
          b += "  import " + l.Pos(PosOf(is)) + " name=" + (is->Name ? std::string(is->Name->Name()) : "-") +
               " path=" + std::string(is->Path->Value()) + " doc=" + Lister::Texts(is->Doc) +
               " comment=" + Lister::Texts(is->Comment) + "\n";
        } else if (auto* vs = As<ValueSpec>(s)) {
          b += "  value " + l.Pos(PosOf(vs)) + " names=" + Lister::Names(vs->Names) +
               " values=" + std::to_string(vs->Values.size()) + " doc=" + Lister::Texts(vs->Doc) +
               " comment=" + Lister::Texts(vs->Comment) + "\n";
        } else if (auto* ts = As<TypeSpec>(s)) {
          b += "  type " + l.Pos(PosOf(ts)) + " name=" + std::string(ts->Name->Name()) +
               " tparams=" + std::to_string(NumFields(ts->TypeParams)) +
               " alias=" + (ts->Assign != kNoPos ? "true" : "false") + " doc=" + Lister::Texts(ts->Doc) +
               " comment=" + Lister::Texts(ts->Comment) + "\n";
        }
      }
    } else if (auto* fd = As<FuncDecl>(d)) {
      b += "decl func " + l.Pos(PosOf(fd)) + " name=" + std::string(fd->Name->Name()) +
           " recv=" + std::to_string(NumFields(fd->Recv)) + " body=" + (fd->Body ? "true" : "false") +
           " doc=" + Lister::Texts(fd->Doc) + "\n";
    }
  }
  // Returning true makes the walk descend further, so struct types nested in other types or in
  // function bodies are listed too.
  Inspect(f, [&](const Node* n) {
    if (auto* st = As<StructType>(n)) {
      for (const Field* field : st->Fields->List) {
        b += "field " + l.Pos(PosOf(field)) + " names=" + Lister::Names(field->Names) +
             " tag=" + (field->Tag ? std::string(field->Tag->Value()) : "-") + " doc=" + Lister::Texts(field->Doc) +
             " comment=" + Lister::Texts(field->Comment) + "\n";
      }
    }
    return true;
  });

  uint64_t hash = 14695981039346656037ull;  // FNV-1a, as Go's hash/fnv
  Inspect(f, [&](const Node* n) {
    // The line break is hashed as well and keeps the text of adjacent nodes apart.
    std::string line = l.Node(n) + "\n";
    if (full) {
      b += "node " + line;
    } else {
      // Bytes are taken as unsigned char, since a sign-extended byte of 0x80 or more would change
      // the upper bits of the hash. The multiplication wraps modulo 2^64, as FNV requires.
      for (unsigned char c : line) hash = (hash ^ c) * 1099511628211ull;
    }
    return true;
  });
  if (!full) {
    char digest[40];
    // The hash is padded to 16 hex digits; with "tree ", the line break and the final NUL that
    // makes 23 bytes, within the 40 of the buffer.
    std::snprintf(digest, sizeof digest, "tree %016llx\n", static_cast<unsigned long long>(hash));
    b += digest;
  }

  // The digest only tells that two trees differ; these lines also check the printer and help to
  // locate a difference.
  Inspect(f, [&](const Node* n) {
    if (auto* lit = As<CompositeLit>(n)) {
      b += "complit " + l.Pos(PosOf(lit)) + " " + Printed(lit) + "\n";
    } else if (auto* field = As<Field>(n)) {
      if (field->Type) b += "fieldtype " + l.Pos(PosOf(field->Type)) + " " + Printed(field->Type) + "\n";
    } else if (auto* ts = As<TypeSpec>(n)) {
      b += "typespec " + l.Pos(PosOf(ts->Type)) + " " + Printed(ts->Type) + "\n";
    }
    return true;
  });
  return b;
}

// The arguments are not interchangeable: only the Go line may carry the "~" form. For example,
// "typespec 4:8 ~struct{aint}" agrees with "typespec 4:8 =struct{ a int }": both marks are at
// offset 12, the text before them is equal, and stripping ours gives "struct{aint}".
bool ListingLinesAgree(const std::string& go_line, const std::string& our_line) {
  if (go_line == our_line) return true;
  // "KIND POS ~FORM" against "KIND POS =FORM"
  size_t go_mark = go_line.find(" ~");
  size_t our_mark = our_line.find(" =");
  if (go_mark == std::string::npos || our_mark == std::string::npos || go_mark != our_mark ||
      go_line.compare(0, go_mark, our_line, 0, our_mark) != 0) {
    return false;
  }
  std::string stripped;
  for (size_t i = our_mark + 2; i < our_line.size(); ++i) {
    char c = our_line[i];
    // Must remove the same characters as Printed does.
    if (c != ' ' && c != '\t' && c != '\n' && c != '\f' && c != '\v' && c != '\r' && c != ';') stripped += c;
  }
  return go_line.compare(go_mark + 2, std::string::npos, stripped) == 0;
}

}  // namespace testsupport
