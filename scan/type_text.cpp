#include "scan/type_text.h"

#include <vector>

namespace quillon::scan {
namespace {

using namespace gosyntax;

// One step of the evaluation: either text to append as it stands, or an
// expression to turn into text with its fallback.
struct Step {
  const Expr* expression;  // null with `literal`: append `text`
  std::string_view text;   // the literal text, or the fallback
  bool literal;
};

// A stack that holds the few steps of an ordinary type in place and moves
// to the heap only for deeply nested ones.
class StepStack {
 public:
  bool empty() const { return size_ == 0; }
  void push_back(const Step& step) {
    if (heap_.empty() && size_ < kInline) {
      inline_[size_++] = step;
      return;
    }
    // Once on the heap, every step stays there.
    if (heap_.empty()) heap_.assign(inline_, inline_ + size_);
    heap_.resize(size_);
    heap_.push_back(step);
    ++size_;
  }
  Step pop() {
    --size_;
    return heap_.empty() ? inline_[size_] : heap_[size_];
  }

 private:
  static constexpr size_t kInline = 16;
  Step inline_[kInline];
  std::vector<Step> heap_;
  size_t size_ = 0;
};

// The steps are pushed in reverse, so that they pop in reading order: for
// map[K]V that is "MapType[", K, "]", V.
void Evaluate(const Expr* root, std::string_view fallback, std::string* out) {
  StepStack stack;
  stack.push_back({root, fallback, false});
  while (!stack.empty()) {
    const Step step = stack.pop();
    if (step.literal) {
      out->append(step.text);
      continue;
    }
    const Expr* e = step.expression;
    if (e == nullptr) {
      out->append(step.text);
      continue;
    }
    switch (e->kind) {
      case Kind::Ident:
        out->append(static_cast<const Ident*>(e)->Name());
        break;
      case Kind::SelectorExpr: {
        auto* sel = static_cast<const SelectorExpr*>(e);
        stack.push_back({nullptr, sel->Sel->Name(), true});
        stack.push_back({nullptr, ".", true});
        // The qualifier keeps the caller's fallback.
        stack.push_back({sel->X, step.text, false});
        break;
      }
      case Kind::StarExpr:
        stack.push_back({static_cast<const StarExpr*>(e)->X, kPointerFallback, false});
        stack.push_back({nullptr, "*", true});
        break;
      case Kind::ParenExpr:
        stack.push_back({static_cast<const ParenExpr*>(e)->X, kPointerFallback, false});
        break;
      case Kind::ArrayType:
        stack.push_back({nullptr, "]", true});
        stack.push_back({static_cast<const ArrayType*>(e)->Elt, kArrayElementFallback, false});
        stack.push_back({nullptr, "ArrayType[", true});
        break;
      case Kind::MapType: {
        auto* map = static_cast<const MapType*>(e);
        stack.push_back({map->Value, kPointerFallback, false});
        stack.push_back({nullptr, "]", true});
        stack.push_back({map->Key, kPointerFallback, false});
        stack.push_back({nullptr, "MapType[", true});
        break;
      }
      default:
        out->append(step.text);
        break;
    }
  }
}

}  // namespace

std::string ParseDefault(const Expr* expression, std::string_view fallback) {
  // Most types are a name or a qualified name: no walk needed.
  if (auto* ident = As<Ident>(expression)) return std::string(ident->Name());
  if (auto* sel = As<SelectorExpr>(expression)) {
    if (auto* qualifier = As<Ident>(sel->X.get())) {
      std::string text(qualifier->Name());
      text += '.';
      text += sel->Sel->Name();
      return text;
    }
  }
  std::string text;
  Evaluate(expression, fallback, &text);
  return text;
}

// A compound form never reaches the fallback it is given: its own parts
// carry their own. So each of these is ParseDefault of the node itself.
std::string ParseStarExpr(const StarExpr* pointer) { return ParseDefault(pointer, kPointerFallback); }
std::string ParseParenExpr(const ParenExpr* parenthesised) { return ParseDefault(parenthesised, kPointerFallback); }
std::string ParseArray(const ArrayType* array) { return ParseDefault(array, kArrayElementFallback); }
std::string ParseMap(const MapType* map) { return ParseDefault(map, kPointerFallback); }

}  // namespace quillon::scan
