/*
 * Turns template source into items, handed out one at a time by NextItem. A state function scans a
 * stretch, may queue items and choose a successor in state_, and returns false to end the stream.
 * LexText and LexLeftDelim lead into LexInsideAction, which dispatches on the next character, and
 * LexRightDelim leads back to text. The states share start_ and pos_, which bound the pending
 * item, and the line counters; Emit or Ignore closes that range before another item begins. Except
 * for error messages, item texts are views into the input, which must outlive them.
 */
#include "gotemplate/lexer.h"

#include <algorithm>
#include <cstdio>

#include "strconv/quote.h"
#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace gotemplate {
namespace {

// Lies above the highest Unicode code point, so it cannot be confused with a decoded rune.
constexpr char32_t kEof = 0xFFFFFFFF;
constexpr std::string_view kLeftDelim = "{{";
constexpr std::string_view kRightDelim = "}}";
constexpr std::string_view kLeftComment = "/*";
constexpr std::string_view kRightComment = "*/";
constexpr std::string_view kSpaceChars = " \t\r\n";
constexpr size_t kTrimMarkerLen = 2;  // the marker and the space beside it

bool IsSpace(char32_t r) { return r == ' ' || r == '\t' || r == '\r' || r == '\n'; }

bool IsAlphaNumeric(char32_t r) {
  // The end marker is ruled out before the Unicode functions are asked about it.
  return r == '_' || (r != kEof && (unicode::IsLetter(r) || unicode::IsDigit(r)));
}

// The space after the dash is required: {{- 3}} trims, while {{-3}} holds the number -3.
bool HasLeftTrimMarker(std::string_view s) {
  return s.size() >= 2 && s[0] == '-' && IsSpace(static_cast<unsigned char>(s[1]));
}

// Mirror image of the left marker: the space comes before the dash.
bool HasRightTrimMarker(std::string_view s) {
  return s.size() >= 2 && IsSpace(static_cast<unsigned char>(s[0])) && s[1] == '-';
}

// Counts trailing space bytes. "ab \n" has size 4 and its last other character at 1, which gives 4
// - 1 - 1 = 2. A text of nothing but spaces is trimmed whole.
size_t RightTrimLength(std::string_view s) {
  const size_t keep = s.find_last_not_of(kSpaceChars);
  return keep == std::string_view::npos ? s.size() : s.size() - keep - 1;
}

size_t LeftTrimLength(std::string_view s) {
  const size_t skip = s.find_first_not_of(kSpaceChars);
  return skip == std::string_view::npos ? s.size() : skip;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

int CountNewlines(std::string_view s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// Go's %#U: "U+0041 'A'", the quoted rune only when printable.
std::string SharpU(char32_t r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(r));
  std::string out = buf;
  // Above kMaxRune there is no rune to show, so just the number is printed.
  if (r <= unicode::kMaxRune && unicode::IsPrint(r)) {
    out += " '";
    unicode::AppendRune(&out, r);
    out += "'";
  }
  return out;
}

}  // namespace

// An error item carries its message as text and is returned unquoted. Keywords stand in angle
// brackets, as in <end>, and other items are quoted.
std::string DescribeItem(const Item& item) {
  if (item.type == ItemType::kEOF) return "EOF";
  if (item.type == ItemType::kError) return std::string(item.text);
  if (IsKeyword(item.type)) {
    std::string out = "<";
    out += item.text;
    out += ">";
    return out;
  }
  if (unicode::RuneCount(item.text) > 10) {
    // Go's %.10q: the first ten runes, quoted.
    size_t end = 0;
    // The count above guarantees that ten runes are present. "abcdefghijkl" has twelve and comes
    // out as "abcdefghij" followed by three dots.
    for (int n = 0; n < 10; ++n) end += std::max<size_t>(1, unicode::DecodeRune(item.text.substr(end)).width);
    return strconv::Quote(item.text.substr(0, end)) + "...";
  }
  return strconv::Quote(item.text);
}

std::string_view ItemTypeName(ItemType t) {
  switch (t) {
    case ItemType::kError: return "error";
    case ItemType::kBool: return "bool";
    case ItemType::kChar: return "char";
    case ItemType::kCharConstant: return "charConstant";
    case ItemType::kComment: return "comment";
    case ItemType::kComplex: return "complex";
    case ItemType::kAssign: return "assign";
    case ItemType::kDeclare: return "declare";
    case ItemType::kEOF: return "EOF";
    case ItemType::kField: return "field";
    case ItemType::kIdentifier: return "identifier";
    case ItemType::kLeftDelim: return "leftDelim";
    case ItemType::kLeftParen: return "leftParen";
    case ItemType::kNumber: return "number";
    case ItemType::kPipe: return "pipe";
    case ItemType::kRawString: return "rawString";
    case ItemType::kRightDelim: return "rightDelim";
    case ItemType::kRightParen: return "rightParen";
    case ItemType::kSpace: return "space";
    case ItemType::kString: return "string";
    case ItemType::kText: return "text";
    case ItemType::kVariable: return "variable";
    case ItemType::kKeyword: return "keyword";
    case ItemType::kBlock: return "block";
    case ItemType::kBreak: return "break";
    case ItemType::kContinue: return "continue";
    case ItemType::kDot: return "dot";
    case ItemType::kDefine: return "define";
    case ItemType::kElse: return "else";
    case ItemType::kEnd: return "end";
    case ItemType::kIf: return "if";
    case ItemType::kNil: return "nil";
    case ItemType::kRange: return "range";
    case ItemType::kTemplate: return "template";
    case ItemType::kWith: return "with";
  }
  // Reached for a value that matches none of the enumerators above.
  return "?";
}

Lexer::Lexer(std::string_view input, bool emit_comments)
    : input_(input), emit_comments_(emit_comments), state_(&Lexer::LexText) {}

Item Lexer::NextItem() {
  // Loops because a state may queue nothing, as LexLeftDelim does before a comment. Items queued
  // by the last state are still handed out; after them each call returns a default Item.
  while (items_.empty() && state_ != nullptr) {
    if (!(this->*state_)()) state_ = nullptr;
  }
  if (items_.empty()) return Item{};
  Item item = items_.front();
  items_.pop_front();
  return item;
}

char32_t Lexer::Next() {
  if (pos_ >= input_.size()) {
    // Nothing here clears this flag, so from now on Backup leaves pos_ alone.
    at_eof_ = true;
    return kEof;
  }
  char32_t r = static_cast<unsigned char>(input_[pos_]);
  size_t width = 1;
  if (r >= unicode::kRuneSelf) {
    const unicode::Decoded d = unicode::DecodeRune(input_.substr(pos_));
    r = d.rune;
    width = d.width;
  }
  pos_ += width;
  // Lines are counted as characters are read. Code that moves pos_ directly must count newlines
  // itself or leave that to Ignore.
  if (r == '\n') ++line_;
  return r;
}

char32_t Lexer::Peek() {
  // A real read that is then undone, so line_ goes up and down again for a newline, and at_eof_ is
  // set at the end of the input.
  const char32_t r = Next();
  Backup();
  return r;
}

void Lexer::Backup() {
  // Once the end has been seen, Next no longer moves, so neither does this.
  if (at_eof_ || pos_ == 0) return;
  // Decodes the rune before pos_ instead of remembering a width, so it can be called several times
  // in a row.
  const unicode::Decoded d = unicode::DecodeLastRune(input_.substr(0, pos_));
  pos_ -= d.width;
  if (d.rune == '\n') --line_;
}

void Lexer::Emit(ItemType type) {
  // Records start_line_, since line_ has moved on when an item spans several lines, as a raw
  // string can.
  items_.push_back(Item{type, start_, input_.substr(start_, pos_ - start_), start_line_});
  start_ = pos_;
  start_line_ = line_;
}

void Lexer::Ignore() {
  // Meant for ranges passed by moving pos_ directly; newlines already read with Next would be
  // counted twice.
  line_ += CountNewlines(input_.substr(start_, pos_ - start_));
  start_ = pos_;
  start_line_ = line_;
}

bool Lexer::Accept(std::string_view valid) {
  const char32_t r = Next();
  // The range test comes first because the cast to char would turn a wider rune, or kEof, into an
  // unrelated byte.
  if (r < unicode::kRuneSelf && valid.find(static_cast<char>(r)) != std::string_view::npos) return true;
  Backup();
  return false;
}

void Lexer::AcceptRun(std::string_view valid) {
  for (;;) {
    const char32_t r = Next();
    if (r >= unicode::kRuneSelf || valid.find(static_cast<char>(r)) == std::string_view::npos) break;
  }
  Backup();
}

bool Lexer::Errorf(std::string message) {
  // The item's text views the stored message, so the lexer must outlive it. States pass the false
  // result on, and NextItem then stops for good.
  messages_.push_back(std::move(message));
  items_.push_back(Item{ItemType::kError, start_, messages_.back(), start_line_});
  return false;
}

bool Lexer::AtRightDelim(bool* trim_spaces) {
  // Looks ahead without moving pos_, so the caller has to step over the marker and the delimiter
  // itself.
  const std::string_view rest = input_.substr(pos_);
  if (HasRightTrimMarker(rest) && StartsWith(rest.substr(kTrimMarkerLen), kRightDelim)) {
    *trim_spaces = true;
    return true;
  }
  *trim_spaces = false;
  return StartsWith(rest, kRightDelim);
}

bool Lexer::AtTerminator() {
  // Decides whether a word, field or variable may end here. In $x.y the dot is accepted because it
  // begins the next item; in x# the # is not.
  const char32_t r = Peek();
  if (IsSpace(r)) return true;
  switch (r) {
    case kEof: case '.': case ',': case '|': case ':': case ')': case '(':
      return true;
    default:
      return StartsWith(input_.substr(pos_), kRightDelim);
  }
}

// Text up to the next "{{", trimmed when the action opens with "{{- ".
bool Lexer::LexText() {
  const size_t x = input_.find(kLeftDelim, pos_);
  if (x != std::string_view::npos) {
    pos_ = x;
    size_t trim = 0;
    if (HasLeftTrimMarker(input_.substr(pos_ + kLeftDelim.size()))) {
      trim = RightTrimLength(input_.substr(start_, pos_ - start_));
    }
    // Steps back over the spaces for Emit and forward again for Ignore, so they vanish while their
    // newlines still count. In "ab \n{{- x" the delimiter is at 4 and trim is 2: the item is "ab"
    // and two bytes are ignored.
    pos_ -= trim;
    if (pos_ > start_) {
      // The search moved pos_ past these newlines without reading them. They must be added before
      // Emit, which copies line_ into start_line_ for the next item.
      line_ += CountNewlines(input_.substr(start_, pos_ - start_));
      Emit(ItemType::kText);
    }
    pos_ += trim;
    Ignore();
    state_ = &Lexer::LexLeftDelim;
    return true;
  }
  pos_ = input_.size();
  if (pos_ > start_) {
    line_ += CountNewlines(input_.substr(start_, pos_ - start_));
    Emit(ItemType::kText);
  }
  // start_ equals pos_ by now, so this item has an empty text at the final position.
  Emit(ItemType::kEOF);
  return false;
}

bool Lexer::LexLeftDelim() {
  pos_ += kLeftDelim.size();
  const bool trim = HasLeftTrimMarker(input_.substr(pos_));
  const size_t after_marker = trim ? kTrimMarkerLen : 0;
  if (StartsWith(input_.substr(pos_ + after_marker), kLeftComment)) {
    pos_ += after_marker;
    Ignore();
    state_ = &Lexer::LexComment;
    return true;
  }
  Emit(ItemType::kLeftDelim);
  pos_ += after_marker;
  Ignore();
  // Parentheses must balance within a single action, so each one starts from zero.
  paren_depth_ = 0;
  state_ = &Lexer::LexInsideAction;
  return true;
}

bool Lexer::LexComment() {
  pos_ += kLeftComment.size();
  const size_t i = input_.find(kRightComment, pos_);
  if (i == std::string_view::npos) return Errorf("unclosed comment");
  pos_ = i + kRightComment.size();
  bool trim;
  // Between the end of the comment and the closing delimiter nothing but a trim marker may stand.
  if (!AtRightDelim(&trim)) return Errorf("comment ends before closing delimiter");
  if (emit_comments_) Emit(ItemType::kComment);
  if (trim) pos_ += kTrimMarkerLen;
  pos_ += kRightDelim.size();
  // The leading spaces of the following text are taken here and dropped by the Ignore below, so
  // LexText does not see them.
  if (trim) pos_ += LeftTrimLength(input_.substr(pos_));
  Ignore();
  state_ = &Lexer::LexText;
  return true;
}

bool Lexer::LexRightDelim() {
  const bool trim = HasRightTrimMarker(input_.substr(pos_));
  if (trim) {
    pos_ += kTrimMarkerLen;
    // Dropping the marker first leaves the delimiter alone as the item's text.
    Ignore();
  }
  pos_ += kRightDelim.size();
  Emit(ItemType::kRightDelim);
  if (trim) {
    pos_ += LeftTrimLength(input_.substr(pos_));
    Ignore();
  }
  state_ = &Lexer::LexText;
  return true;
}

bool Lexer::LexInsideAction() {
  bool trim;
  // Tested before a character is read, so that " -}}" is not taken for a space and a minus sign.
  if (AtRightDelim(&trim)) {
    if (paren_depth_ == 0) {
      state_ = &Lexer::LexRightDelim;
      return true;
    }
    return Errorf("unclosed left paren");
  }
  const char32_t r = Next();
  if (r == kEof) return Errorf("unclosed action");
  if (IsSpace(r)) {
    Backup();  // keep the space in case it begins " -}}"
    state_ = &Lexer::LexSpace;
    return true;
  }
  switch (r) {
    case '=':
      // A one-character item leaves state_ unchanged, so scanning resumes in this function.
      Emit(ItemType::kAssign);
      return true;
    case ':':
      if (Next() != '=') return Errorf("expected :=");
      Emit(ItemType::kDeclare);
      return true;
    case '|':
      Emit(ItemType::kPipe);
      return true;
    case '"':
      state_ = &Lexer::LexQuote;
      return true;
    case '`':
      state_ = &Lexer::LexRawQuote;
      return true;
    case '$':
      state_ = &Lexer::LexVariable;
      return true;
    case '\'':
      state_ = &Lexer::LexChar;
      return true;
    case '(':
      Emit(ItemType::kLeftParen);
      ++paren_depth_;
      return true;
    case ')':
      // An unmatched paren is an error in its place, not a token.
      if (--paren_depth_ < 0) return Errorf("unexpected right paren");
      Emit(ItemType::kRightParen);
      return true;
    default:
      break;
  }
  if (r == '.') {
    // ".Field", unless a digit follows and it starts a number.
    if (pos_ < input_.size()) {
      // Next has already passed the dot, so this is the character after it: .5 goes on to
      // LexNumber, while .x and a dot before a space go to LexFieldOrVariable.
      const char c = input_[pos_];
      if (c < '0' || c > '9') return LexFieldOrVariable(ItemType::kField);
    }
  }
  if (r == '.' || r == '+' || r == '-' || (r >= '0' && r <= '9')) {
    // Undone so that LexNumber reads the first character again, as it needs the sign or the
    // leading 0.
    Backup();
    state_ = &Lexer::LexNumber;
    return true;
  }
  if (IsAlphaNumeric(r)) {
    Backup();
    state_ = &Lexer::LexIdentifier;
    return true;
  }
  // Other printable ASCII, such as a comma, is passed on as kChar. Control characters and
  // non-ASCII symbols that are not letters or digits are errors.
  if (r < unicode::kRuneSelf && r >= 0x20 && r < 0x7F) {
    Emit(ItemType::kChar);
    return true;
  }
  return Errorf("unrecognized character in action: " + SharpU(r));
}

// A run of spaces; the first is known to be there. A space that begins a
// trim-marked right delimiter belongs to the delimiter.
bool Lexer::LexSpace() {
  int spaces = 0;
  while (IsSpace(Peek())) {
    Next();
    ++spaces;
  }
  // pos_ - 1 is the last space of the run. With two spaces before -}}, the first is emitted as
  // kSpace and LexInsideAction then finds the delimiter; with one space nothing is left to emit.
  if (HasRightTrimMarker(input_.substr(pos_ - 1)) &&
      StartsWith(input_.substr(pos_ - 1 + kTrimMarkerLen), kRightDelim)) {
    Backup();  // before the space
    if (spaces == 1) {
      state_ = &Lexer::LexRightDelim;
      return true;
    }
  }
  Emit(ItemType::kSpace);
  state_ = &Lexer::LexInsideAction;
  return true;
}

bool Lexer::LexIdentifier() {
  for (;;) {
    const char32_t r = Next();
    if (IsAlphaNumeric(r)) continue;
    Backup();
    if (!AtTerminator()) return Errorf("bad character " + SharpU(r));
    const std::string_view word = input_.substr(start_, pos_ - start_);
    static constexpr std::pair<std::string_view, ItemType> kKeywords[] = {
        {"block", ItemType::kBlock}, {"break", ItemType::kBreak},   {"continue", ItemType::kContinue},
        {"define", ItemType::kDefine}, {"else", ItemType::kElse},   {"end", ItemType::kEnd},
        {"if", ItemType::kIf},       {"range", ItemType::kRange},   {"nil", ItemType::kNil},
        {"template", ItemType::kTemplate}, {"with", ItemType::kWith},
    };
    ItemType type = ItemType::kIdentifier;
    for (const auto& [name, keyword] : kKeywords) {
      // Compares the whole word, so ending stays an identifier although it starts with end.
      if (word == name) type = keyword;
    }
    if (type == ItemType::kIdentifier && (word == "true" || word == "false")) type = ItemType::kBool;
    Emit(type);
    state_ = &Lexer::LexInsideAction;
    return true;
  }
}

bool Lexer::LexVariable() {
  if (AtTerminator()) {  // nothing follows: just "$"
    Emit(ItemType::kVariable);
    state_ = &Lexer::LexInsideAction;
    return true;
  }
  return LexFieldOrVariable(ItemType::kVariable);
}

// A field or variable: [.$]Alphanumeric, the . or $ already scanned.
bool Lexer::LexFieldOrVariable(ItemType type) {
  if (AtTerminator()) {  // "." or "$" alone
    Emit(type == ItemType::kVariable ? ItemType::kVariable : ItemType::kDot);
    state_ = &Lexer::LexInsideAction;
    return true;
  }
  char32_t r;
  for (;;) {
    r = Next();
    if (!IsAlphaNumeric(r)) {
      Backup();
      break;
    }
  }
  // A dot is a terminator, so .a.b comes out as two field items, .a and .b.
  if (!AtTerminator()) return Errorf("bad character " + SharpU(r));
  Emit(type);
  state_ = &Lexer::LexInsideAction;
  return true;
}

// A character constant, the opening quote scanned; the parser checks it.
bool Lexer::LexChar() { return LexQuoted('\'', ItemType::kCharConstant, "unterminated character constant"); }

// A quoted string or character constant up to the unescaped `close`; a
// newline or the end of input before it is an error.
bool Lexer::LexQuoted(char32_t close, ItemType type, const char* unterminated) {
  for (;;) {
    char32_t r = Next();
    if (r == '\\') {
      r = Next();
      // Skips the test for the closing quote, so an escaped quote does not end the item. Which
      // escapes are valid is not checked here, but a newline or the end of input still fails
      // below.
      if (r != kEof && r != '\n') continue;
    }
    if (r == kEof || r == '\n') return Errorf(unterminated);
    if (r == close) break;
  }
  Emit(type);
  state_ = &Lexer::LexInsideAction;
  return true;
}

// A number: decimal, octal, hex, float, or imaginary. Like Go's, this
// accepts some invalid forms ("089", ".") and leaves them to the parser.
bool Lexer::LexNumber() {
  if (!ScanNumber()) {
    return Errorf("bad number syntax: " + strconv::Quote(input_.substr(start_, pos_ - start_)));
  }
  // A sign directly after a number starts an imaginary part, which the second ScanNumber reads
  // sign included. 1+2i passes, while 1+2 fails because its last byte is not i.
  const char32_t sign = Peek();
  if (sign == '+' || sign == '-') {
    // Complex: 1+2i, no spaces, ending in 'i'.
    if (!ScanNumber() || input_[pos_ - 1] != 'i') {
      return Errorf("bad number syntax: " + strconv::Quote(input_.substr(start_, pos_ - start_)));
    }
    Emit(ItemType::kComplex);
  } else {
    Emit(ItemType::kNumber);
  }
  state_ = &Lexer::LexInsideAction;
  return true;
}

bool Lexer::ScanNumber() {
  Accept("+-");
  // Besides listing the digits, this set records the base: its length is tested below to choose
  // the exponent letter.
  std::string_view digits = "0123456789_";
  if (Accept("0")) {
    // A leading 0 does not mean octal in floats.
    if (Accept("xX")) {
      digits = "0123456789abcdefABCDEF_";
    } else if (Accept("oO")) {
      digits = "01234567_";
    } else if (Accept("bB")) {
      digits = "01_";
    }
  }
  AcceptRun(digits);
  if (Accept(".")) AcceptRun(digits);
  // Length 11 is the decimal set, so the e in 1e5 starts an exponent. In 0x1e5 the set is the
  // hexadecimal one, and the e has already been read as a digit.
  if (digits.size() == 10 + 1 && Accept("eE")) {
    Accept("+-");
    AcceptRun("0123456789_");
  }
  // Length 23 is the hexadecimal set, where p starts the exponent, as in 0x1p4. The exponent's own
  // digits are decimal.
  if (digits.size() == 16 + 6 + 1 && Accept("pP")) {
    Accept("+-");
    AcceptRun("0123456789_");
  }
  Accept("i");  // imaginary
  // The offending character is read as well, so that the caller's message shows it: 3k is reported
  // as "3k" and not as "3".
  if (IsAlphaNumeric(Peek())) {
    Next();
    return false;
  }
  return true;
}

bool Lexer::LexQuote() { return LexQuoted('"', ItemType::kString, "unterminated quoted string"); }

bool Lexer::LexRawQuote() {
  for (;;) {
    // Newlines are allowed here and a backslash has no special meaning; the next backquote ends
    // the string.
    const char32_t r = Next();
    if (r == kEof) return Errorf("unterminated raw quoted string");
    if (r == '`') break;
  }
  Emit(ItemType::kRawString);
  state_ = &Lexer::LexInsideAction;
  return true;
}

}  // namespace gotemplate
