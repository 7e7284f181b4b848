// ZStringView: a view of a zero-terminated text, the bytes up to its first
// zero byte, read in place. It is one pointer and counts its size only when
// asked (size(), or turning into a std::string_view), so that handing the
// engine's texts to a registered function costs nothing until the function
// reads them.
//
//   void Destroy(Object, ZStringView method_data, ZStringView instance) {
//     if (instance == "p1") ...          // compares the bytes
//     std::string kept(instance);        // copies them
//     some_c_function(instance.c_str()); // the same zero-terminated bytes
//   }
//
// Valid as long as the bytes it points to; a null pointer is the empty text.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_Z_STRING_VIEW_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_Z_STRING_VIEW_H_

#include <cstddef>
#include <iosfwd>
#include <string_view>

namespace quillon::runtime::nativescript {

class ZStringView {
 public:
  constexpr ZStringView() noexcept = default;
  // Keeps the pointer as it is; a null one reads as the empty text.
  constexpr ZStringView(const char* text) noexcept : data_(text) {}  // NOLINT: a C text

  // The text's first byte, never null; data()[size()] is its terminating
  // zero.
  constexpr const char* data() const noexcept { return data_ != nullptr ? data_ : ""; }
  constexpr const char* c_str() const noexcept { return data(); }
  constexpr bool empty() const noexcept { return data_ == nullptr || *data_ == '\0'; }
  // Counts the bytes.
  constexpr size_t size() const noexcept { return view().size(); }
  constexpr std::string_view view() const noexcept { return std::string_view(data()); }
  constexpr operator std::string_view() const noexcept { return view(); }  // NOLINT: reads as the text it is

  friend constexpr bool operator==(ZStringView a, std::string_view b) noexcept { return a.view() == b; }

  template <class Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out, ZStringView text) {
    return out << text.view();
  }

 private:
  // Null is the empty text: checked when read, so that making one costs
  // nothing.
  const char* data_ = nullptr;
};

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_Z_STRING_VIEW_H_
