#ifndef QUILLON_GOSYNTAX_SCANNER_H_
#define QUILLON_GOSYNTAX_SCANNER_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "gosyntax/region.h"
#include "gosyntax/token.h"

namespace gosyntax {

// One token: its kind, where it starts (byte offset in the file, plus the
// scanner's offset base, and 1-based line) and its literal text. The literal is the source text for
// identifiers, keywords, basic literals and comments (raw strings and
// comments with carriage returns removed, as go/scanner does), ";" or "\n"
// for a semicolon (the latter when it was inserted at a newline or at the
// end of the file), and empty for operators.
struct TokenInfo {
  Token tok = Token::ILLEGAL;
  uint32_t offset = 0;
  uint32_t line = 0;
  std::string_view lit;
};

// The syntax errors a scan has found, reduced to what decides the error a
// parse reports: the first one in source order (ties broken by message, as
// Go sorts its error lists), and where the most recent one was.
class ErrorRecord {
 public:
  void Add(uint32_t offset, std::string message);
  bool any() const { return any_; }
  uint32_t first_offset() const { return first_offset_; }
  const std::string& first_message() const { return first_message_; }
  uint32_t last_offset() const { return last_offset_; }

 private:
  bool any_ = false;
  uint32_t first_offset_ = 0;
  std::string first_message_;
  uint32_t last_offset_ = 0;
};

// Lines longer than this are refused, so columns stay well inside 32 bits
// whatever the input.
constexpr uint32_t kMaxLineLength = uint32_t(1) << 24;

// Tokenizes Go source the way go/scanner does in ScanComments mode, with
// automatic semicolon insertion: after an identifier, a basic literal, one
// of the keywords break, continue, fallthrough and return, or one of ) ] }
// ++ --, a newline or the end of the file becomes a SEMICOLON with literal
// "\n". When comments follow such a token and a line ends before the next
// token (a //-comment, a /* */ comment over lines, or the newline itself),
// the semicolon comes first and the comments after it, which keeps the
// parser at one token of lookahead. go/scanner delivers the comments up to
// the one that holds the line's end first, and the semicolon after them;
// comments_after_semicolon() tells the parser to group them as that order
// does. The semicolon sits where go/scanner puts it, at the first newline
// after the token, inside a comment or not, or at the end of the file.
// Comments before a token on the same line come out between the two, and
// no semicolon is due after them. A byte order mark at the very start is
// skipped. Errors do not stop the scan (the token is still delivered),
// they are recorded.
//
// Line directives are validated like go/scanner validates them, but they
// change no position.
class Scanner {
 public:
  // `source` must be followed by a NUL byte (source.data()[source.size()]
  // == 0) and outlive the scanner. Literals that must be rewritten (carriage
  // returns removed) are stored in `region`. Token offsets are reported
  // plus `offset_base`, so that a parser can take a file's base for it and
  // read positions off the tokens; error offsets stay in the file. The base
  // plus the size of the source must stay below 2^32.
  Scanner(std::string_view source, Region* region, uint32_t offset_base = 0);

  void Scan(TokenInfo* token);

  const ErrorRecord& errors() const { return errors_; }

  // After a scan that delivered the first comment after a token: whether
  // go/parser finds it on the line of the token before it, as it asks to
  // tell a line comment; false before the first token. A parser asks this
  // rather than keeping every token's line, which would take a store per
  // token.
  bool comment_on_token_line() const { return comment_on_token_line_; }
  // After the same scan: whether that token was a semicolon delivered
  // ahead of the comments (see above), which go/scanner delivers after
  // those up to the one that holds the semicolon's newline.
  bool comments_after_semicolon() const { return comments_after_semicolon_; }

  // Records what go/scanner would report about the character after the
  // last token, which it reads ahead as soon as that token is done. The
  // next Scan reports it too, so only a caller that stops scanning needs
  // this, and only then: the common path does not pay for the check.
  void CheckLookahead();

 private:
  using Byte = unsigned char;

  void Error(const Byte* at, std::string message) { errors_.Add(Offset(at), std::move(message)); }
  uint32_t Offset(const Byte* at) const { return static_cast<uint32_t>(at - begin_); }
  // Offset(at) + the offset base, in as many instructions.
  uint32_t TokenOffset(const Byte* at) const { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(at) + bias_); }
  // The offset as TokenOffset gives it, and the current line above it.
  uint64_t OffsetAndLine(const Byte* at) const { return reinterpret_cast<uintptr_t>(at) + bias_; }
  bool AtEnd(const Byte* at) const { return at >= end_; }
  // The line state (the line count in bias_, and line_start_) moves here
  // only: past `count` newlines, the first at `first` and the last at
  // `last`. The line that ends at `first` is checked against
  // kMaxLineLength, unless the caller knows it to be short (kKnownShort):
  // Scan's fast path runs only in sources no longer than that (SetFastEnd).
  enum class LineLength { kCheck, kKnownShort };
  template <LineLength kLength = LineLength::kCheck>
  void PassNewlines(const Byte* first, const Byte* last, unsigned count);
  // PassNewlines for the one newline at `newline`.
  template <LineLength kLength = LineLength::kCheck>
  void PassNewline(const Byte* newline) {
    PassNewlines<kLength>(newline, newline, 1);
  }
  // PassNewlines for the newlines among the 16 bytes at `p` whose bits are
  // set in `newlines`, which is not 0.
  template <LineLength kLength = LineLength::kCheck>
  void PassNewlinesIn16(const Byte* p, unsigned newlines);
  // Reports the current line, which ends at `end`, when it is longer than
  // kMaxLineLength.
  void CheckLineLength(const Byte* end);
  // What go/scanner's next() reports for the character at `at`: a NUL, an
  // invalid encoding or a misplaced byte order mark. Returns the width of
  // the character and its value.
  char32_t ReadChar(const Byte* at, int* width);

  // The token at `start`, whose first byte is `c` and whose position is
  // set: it is at no blank but a newline where a semicolon is due, and when
  // it is an identifier, the 16 bytes from its first letter on lie inside
  // the source.
  [[gnu::noinline]] void ScanToken(TokenInfo* t, const Byte* start, size_t c);
  // The token's position.
  void StartToken(TokenInfo* t, const Byte* start) {
    uint64_t position = OffsetAndLine(start);
    if constexpr (std::endian::native == std::endian::little) {
      // One store for both.
      static_assert(offsetof(TokenInfo, line) == offsetof(TokenInfo, offset) + 4);
      std::memcpy(reinterpret_cast<char*>(t) + offsetof(TokenInfo, offset), &position, sizeof position);
    } else {
      t->offset = static_cast<uint32_t>(position);
      t->line = static_cast<uint32_t>(position >> 32);
    }
  }
  // The rarer paths of Scan, each finishing the token.
  [[gnu::noinline]] void ScanAfterBlanks(TokenInfo* t);
  [[gnu::noinline]] void ScanLongIdentifier(TokenInfo* t, const Byte* start);
  // The identifier or keyword [start, end).
  [[gnu::noinline]] void ScanWord(TokenInfo* t, const Byte* start, const Byte* end);
  // The same for a word whose keyword hash `hash` ScanToken has found to be a
  // keyword's of its length, so that the test is not made twice; 16 bytes
  // from `start` lie inside the source.
  [[gnu::noinline]] void ScanKeywordCandidate(TokenInfo* t, const Byte* start, const Byte* end, size_t hash);
  void FinishWord(TokenInfo* t, const Byte* start, const Byte* end, Token tok);
  // Ends the token at `end`: its kind, semi_ after it, and its literal.
  void Finish(TokenInfo* t, const Byte* end, Token tok, uintptr_t semi, std::string_view lit);
  // `insert`: whether a semicolon is due at the newline after it.
  void FinishOperator(TokenInfo* t, const Byte* end, Token tok, bool insert = false) {
    Finish(t, end, tok, insert ? kSemicolonDue : kNoSemicolon, {});
  }
  // An identifier or basic literal [start, end).
  void FinishLiteral(TokenInfo* t, const Byte* start, const Byte* end, Token tok) {
    Finish(t, end, tok, kSemicolonDue, {reinterpret_cast<const char*>(start), static_cast<size_t>(end - start)});
  }
  [[gnu::noinline]] void ScanSemicolonAtNewline(TokenInfo* t, const Byte* newline);
  [[gnu::noinline]] void ScanOther(TokenInfo* t, const Byte* start);
  // The interpreted string or the comment at `start`, each a way of its
  // own rather than one more case of ScanOther's.
  [[gnu::noinline]] void ScanStringToken(TokenInfo* t, const Byte* start);
  [[gnu::noinline]] void ScanCommentToken(TokenInfo* t, const Byte* start);
  // Whether, from the comment at `start` on, a line (or the file) ends
  // before the next token, so that a due semicolon is delivered: where it
  // sits (the first newline from `start` on, or the end of the file), or
  // null.
  [[gnu::noinline]] const Byte* SemicolonBeforeComments(const Byte* start) const;
  // ScanStringToken's way for the rest of the string from `p` on.
  [[gnu::noinline]] void ScanStringAt(TokenInfo* t, const Byte* start, const Byte* p);
  // ScanCommentToken's way for all comments, once semi_ has been updated
  // for this one.
  [[gnu::noinline]] void ScanCommentAt(TokenInfo* t, const Byte* start);
  [[gnu::noinline]] void ScanOtherAt(TokenInfo* t, const Byte* start);
  // The end of the identifier characters from `p` on.
  [[gnu::noinline]] const Byte* IdentifierEnd(const Byte* p) const;
  // The first byte from `p` on that is not white space, counting the lines
  // passed; stops at a newline when a semicolon is due there.
  [[gnu::noinline]] const Byte* SkipBlanks(const Byte* p);
  Token ScanNumber();
  bool ScanEscape(char quote);
  void ScanRune(const Byte* start);
  void ScanString(const Byte* start);
  std::string_view ScanRawString(const Byte* start);
  std::string_view ScanComment(const Byte* start);
  void CheckLineDirective(const Byte* start, std::string_view text);
  std::string_view StripCR(std::string_view text, bool comment);
  std::string_view Lit(const Byte* from) const {
    return {reinterpret_cast<const char*>(from), static_cast<size_t>(p_ - from)};
  }

  const Byte* begin_;
  const Byte* end_;
  // The offset base plus the current line times kLine, less the address
  // of begin_ (modulo 2^64): an address plus this has the offset of its
  // byte (as reported) in the low 32 bits and the line in the high ones,
  // so that a token's position takes one addition, which unlike a
  // subtraction leaves the address in its register, and one store.
  static_assert(sizeof(uintptr_t) == 8);
  static constexpr uintptr_t kLine = uintptr_t(1) << 32;
  uintptr_t bias_;
  const Byte* p_;           // next byte to scan
  const Byte* line_start_;  // first byte of the current line
  // Whether a semicolon is due at the next newline: kNoSemicolon or
  // kSemicolonDue; kNoSemicolonLineEnded where none is due after a
  // semicolon at a line end, or before the first token, for
  // comment_on_token_line. One word, so that a token sets it with one
  // store.
  static constexpr uintptr_t kNoSemicolon = 0;
  static constexpr uintptr_t kNoSemicolonLineEnded = 1;
  static constexpr uintptr_t kSemicolonDue = 2;
  static bool SemicolonDue(uintptr_t semi) { return semi >= kSemicolonDue; }
  uintptr_t semi_ = kNoSemicolonLineEnded;
  bool comment_on_token_line_ = false;
  bool comments_after_semicolon_ = false;
  bool semicolon_ahead_ = false;  // the last token is a semicolon delivered ahead of comments
  // Scan's fast path, which reads 16 bytes at a time, runs while p_ is
  // below this: 31 bytes before the end, so that the 16 bytes after a
  // token behind up to 16 blanks are inside too, or the start of the
  // source in a source too long for the fast path's line lengths.
  const Byte* fast_end_;
  void SetFastEnd();
  Region* region_;
  ErrorRecord errors_;
};

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_SCANNER_H_
