/*
 * Works on path text alone. Clean splits at slashes and keeps the surviving elements on a stack
 * that ".." pops; Join glues its elements together and leaves the tidying to Clean.
 */
#include "base/filepath.h"

#include <vector>

namespace base::filepath {

std::string Clean(std::string_view path) {
  if (path.empty()) return ".";
  const bool rooted = path.front() == '/';
  std::vector<std::string_view> kept;
  size_t leading_dotdots = 0;  // ".." elements that a relative path keeps
  size_t i = 0;
  while (i < path.size()) {
    size_t end = path.find('/', i);
    if (end == std::string_view::npos) end = path.size();
    std::string_view element = path.substr(i, end - i);
    i = end + 1;
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      // Only a real name can be cancelled, not a kept "..": "a/b/../../.." pops b, then a, and
      // then keeps "..". A rooted path drops the extra one instead, so "/.." is "/".
      if (kept.size() > leading_dotdots) {
        kept.pop_back();
      } else if (!rooted) {
        kept.push_back(element);
        ++leading_dotdots;
      }
      continue;
    }
    kept.push_back(element);
  }
  std::string out = rooted ? "/" : "";
  for (size_t k = 0; k < kept.size(); ++k) {
    if (k > 0) out += '/';
    out += kept[k];
  }
  // A relative path such as "a/.." cancels out completely.
  if (out.empty()) return ".";
  return out;
}

std::string Join(std::initializer_list<std::string_view> elements) {
  std::string joined;
  bool any = false;
  for (std::string_view element : elements) {
    if (element.empty()) continue;
    if (any) joined += '/';
    joined += element;
    any = true;
  }
  // Clean would turn the empty string into ".", so return before calling it.
  if (!any) return "";
  return Clean(joined);
}

std::string Base(std::string_view path) {
  if (path.empty()) return ".";
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // The input was not empty, so it held nothing but slashes.
  if (path.empty()) return "/";
  size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return std::string(path);
}

bool IsAbs(std::string_view path) { return !path.empty() && path.front() == '/'; }

}  // namespace base::filepath
