#include "runtime/util/godot_string.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/engine/forwarders.h"
#include "runtime/util/std_streams.h"

namespace quillon::runtime::util {
namespace {

// The conversion's error text for errno value `error`, without the
// thread-unsafe strerror.
std::string ErrorText(int error) {
  char buffer[256];
#ifdef _WIN32
  strerror_s(buffer, sizeof buffer, error);
  return buffer;
#else
  return strerror_r(error, buffer, sizeof buffer);  // the GNU variant returns the text
#endif
}

void ReportDecodingError(std::string_view text, int error) {
  std::string line = "Error decoding string '";
  line += text;
  line += "':  ";
  line += ErrorText(error);
  line += '\n';
  WriteToStandardOutput(line);
}

// Converts `text` into `units` (room for one unit per input byte plus the
// terminator, which is four bytes per input byte and more) and terminates
// the result at its first zero unit. Returns 0 or the errno of the failure.
#ifdef _WIN32
// Windows has no iconv; its own conversion gives the UTF-16 units its
// wchar_t holds, and refuses malformed input as iconv does.
int ToWide(std::string_view text, std::vector<wchar_t>& units) {
  const int size = text.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(text.size());
  units.assign(text.size() + 1, L'\0');
  const int converted =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, units.data(), size);
  if (converted == 0) return EILSEQ;
  units.resize(static_cast<size_t>(converted) + 1);
  units[converted] = L'\0';
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i] == L'\0') {
      units.resize(i + 1);
      break;
    }
  }
  return 0;
}
#else
int ToWide(std::string_view text, std::vector<wchar_t>& units) {
  iconv_t cd = iconv_open("WCHAR_T//TRANSLIT", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return errno;
  units.assign(text.size() + 1, L'\0');
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  char* out = reinterpret_cast<char*>(units.data());
  size_t out_left = text.size() * sizeof(wchar_t);
  int error = 0;
  if (iconv(cd, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1)) error = errno;
  iconv_close(cd);
  if (error != 0) return error;
  // Whole units only; the vector was zero-filled, so the terminator is there.
  const size_t converted = (text.size() * sizeof(wchar_t) - out_left) / sizeof(wchar_t);
  units.resize(converted + 1);
  units[converted] = L'\0';
  return 0;
}
#endif

}  // namespace

godot_string StringAsGodotString(const godot_gdnative_core_api_struct* api, std::string_view text) {
  godot_string result;
  if (text.empty()) {
    go_godot_string_new(api, &result);
    return result;
  }
  std::vector<wchar_t> units;
  if (int error = ToWide(text, units); error != 0) {
    ReportDecodingError(text, error);
    go_godot_string_new(api, &result);
    return result;
  }
  // The size is the UTF-8 byte count, not the unit count: the engine stops at
  // the zero unit first whenever the text has multi-byte characters.
  const int size = text.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(text.size());
  go_godot_string_new_with_wide_string(api, &result, units.data(), size);
  return result;
}

}  // namespace quillon::runtime::util
