#include "model/library_prefix.h"

namespace quillon::model {

std::string WithoutLibraryPrefix(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = text.find(kLibraryPrefix); at != std::string_view::npos; at = text.find(kLibraryPrefix)) {
    out.append(text.substr(0, at));
    // The search resumes behind the match and never looks at copied text again.
    text.remove_prefix(at + kLibraryPrefix.size());
  }
  out.append(text);
  return out;
}

}  // namespace quillon::model
