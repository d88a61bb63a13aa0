#include "playermodel/features/local_number.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/runtime/device.h"

namespace kesto {
namespace {

// The phone's language is a setting of ours, so the locales installed on this computer are of no help.
constexpr std::string_view kDecimalCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fr",
    "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "lt", "lv", "mk", "nb", "nl", "nn", "no",
    "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};

bool UsesDecimalComma(std::string_view languageTag) {
  const std::string language = ToLower(languageTag.substr(0, languageTag.find_first_of("-_")));
  return std::ranges::count(kDecimalCommaLanguages, language) > 0;
}

}  // namespace

std::string ToLocalNumber(float number) {
  std::string text = fmt::format("{:.7G}", number);
  if (UsesDecimalComma(ThisDevice().language)) std::ranges::replace(text, '.', ',');
  return text;
}

}  // namespace kesto
