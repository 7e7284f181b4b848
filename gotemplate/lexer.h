#ifndef QUILLON_GOTEMPLATE_LEXER_H_
#define QUILLON_GOTEMPLATE_LEXER_H_

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// The template lexer: a state machine in the manner of Go's text/template
// lexer. Each state consumes input and names the next state; the parser
// pulls items one at a time. After the end of input, or after an error
// item, every further item is the zero item (kError with empty text, line 0).
namespace gotemplate {

enum class ItemType {
  kError,         // error occurred; text is the message
  kBool,          // boolean constant
  kChar,          // printable ASCII character; grab bag for comma etc.
  kCharConstant,  // character constant
  kComment,       // comment text
  kComplex,       // complex constant (1+2i); imaginary is just a number
  kAssign,        // equals ('=') introducing an assignment
  kDeclare,       // colon-equals (':=') introducing a declaration
  kEOF,
  kField,         // alphanumeric identifier starting with '.'
  kIdentifier,    // alphanumeric identifier not starting with '.'
  kLeftDelim,     // left action delimiter
  kLeftParen,     // '(' inside action
  kNumber,        // simple number, including imaginary
  kPipe,          // pipe symbol
  kRawString,     // raw quoted string (includes quotes)
  kRightDelim,    // right action delimiter
  kRightParen,    // ')' inside action
  kSpace,         // run of spaces separating arguments
  kString,        // quoted string (includes quotes)
  kText,          // plain text
  kVariable,      // variable starting with '$', such as '$' or '$1' or '$hello'
  // Keywords come after all the rest; keep IsKeyword in sync.
  kKeyword,       // only delimits the keywords
  kBlock,
  kBreak,
  kContinue,
  kDot,           // the cursor, spelled '.'
  kDefine,
  kElse,
  kEnd,
  kIf,
  kNil,           // the untyped nil constant
  kRange,
  kTemplate,
  kWith,
};

inline bool IsKeyword(ItemType t) { return t > ItemType::kKeyword; }

struct Item {
  ItemType type = ItemType::kError;
  size_t pos = 0;          // byte offset of the item in the input
  std::string_view text;   // the item's source text, or an error message
  int line = 0;            // line number (1-based) at the start of the item
};

// How the parser names an item in messages: EOF, an error's message,
// <keyword>, or the quoted text (cut to ten runes with "...").
std::string DescribeItem(const Item& item);

// Short names for the lexer tests, e.g. "field" or "leftDelim".
std::string_view ItemTypeName(ItemType t);

class Lexer {
 public:
  // `input` must outlive the lexer and the items it returns. Comments are
  // dropped unless `emit_comments`.
  Lexer(std::string_view input, bool emit_comments = false);

  Item NextItem();

 private:
  using StateFn = bool (Lexer::*)();  // returns false when lexing stops

  char32_t Next();
  char32_t Peek();
  void Backup();
  void Emit(ItemType type);
  void Ignore();
  bool Accept(std::string_view valid);
  void AcceptRun(std::string_view valid);
  bool Errorf(std::string message);
  bool AtTerminator();
  bool AtRightDelim(bool* trim_spaces);

  bool LexText();
  bool LexLeftDelim();
  bool LexComment();
  bool LexRightDelim();
  bool LexInsideAction();
  bool LexSpace();
  bool LexIdentifier();
  bool LexFieldOrVariable(ItemType type);
  bool LexVariable();
  bool LexChar();
  bool LexNumber();
  bool ScanNumber();
  bool LexQuote();
  bool LexQuoted(char32_t close, ItemType type, const char* unterminated);
  bool LexRawQuote();

  std::string_view input_;
  bool emit_comments_;
  size_t pos_ = 0;         // current position in the input
  size_t start_ = 0;       // start of the pending item
  bool at_eof_ = false;    // Next() has returned end of input
  int paren_depth_ = 0;    // nesting of ( ) in the current action
  int line_ = 1;           // 1 + newlines seen
  int start_line_ = 1;     // line at start_
  StateFn state_;          // null once lexing has stopped
  std::deque<Item> items_;
  std::deque<std::string> messages_;  // owns the text of error items
};

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_LEXER_H_
