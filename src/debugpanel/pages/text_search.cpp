/*
 * Searches UTF-8 text, either byte by byte or after decoding both texts to wide characters and
 * lowering their case.
 */
#include "debugpanel/pages/text_search.h"

#include <locale>
#include <string>

namespace kesto::debugpanel {
namespace {

// Skips the bytes that are not UTF-8.
std::wstring LowerCase(std::string_view text) {
  static const std::locale unicode("C.UTF-8");
  const auto& decoder = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(unicode);
  // One wide character for each byte is room enough, since a UTF-8 character takes at least one
  // byte.
  std::wstring wide(text.size(), L'\0');
  wchar_t* out = wide.data();
  for (const char* in = text.data(), *end = in + text.size(); in < end;) {
    // A fresh state for each pass, so that a broken sequence does not affect the bytes after it.
    std::mbstate_t state{};
    // The call moves `in` and `out` up to the first byte it cannot decode; the loop steps over
    // that byte and goes on.
    if (decoder.in(state, in, end, in, out, wide.data() + wide.size(), out) != std::codecvt_base::ok &&
        in < end)
      ++in;
  }
  std::use_facet<std::ctype<wchar_t>>(unicode).tolower(wide.data(), out);
  wide.resize(out - wide.data());
  return wide;
}

}  // namespace

bool Extensions::CaseInsensitiveContains(std::string_view text, std::string_view value,
                                         StringComparison comparison) {
  // An empty value is found in every text, with either comparison.
  if (comparison == StringComparison::Ordinal) return text.find(value) != text.npos;
  return LowerCase(text).find(LowerCase(value)) != std::wstring::npos;
}

}  // namespace kesto::debugpanel
