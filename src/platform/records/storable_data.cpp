#include "platform/records/storable_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/runtime/container.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "services/secrets/protected_store.h"

namespace kesto {
namespace {

bool NeedsNoEscape(std::string_view text) {
  // Written without an early exit so that the compiler can test many characters at once.
  unsigned char special = 0;
  for (const char c : text) special |= (static_cast<signed char>(c) < ' ') | (c == '"') | (c == '\\');
  return special == 0;
}

std::string Encode(const UserConsentData& record) { return ToJson(record); }

std::string Encode(const UserLoginData& record) { return Service<IProtectedStore>().Protect(ToJson(record)); }

// After days offline the list is hundreds of kilobytes, too long to put through the JSON writer in a frame.
std::string Encode(const KestoEventLookup& record) {
  if (!NeedsNoEscape(record.EventLookup)) return ToJson(record);
  constexpr std::string_view kHead = R"({"_eventLookup":")", kTail = R"("})";
  std::string text;
  text.reserve(kHead.size() + record.EventLookup.size() + kTail.size());
  text.append(kHead).append(record.EventLookup).append(kTail);
  return text;
}

}  // namespace

void SetAsideCorrupt(const std::string& key, const std::string& text) {
  Prefs().SetString(key + ".corrupt", text);
  Prefs().Delete(key);
}

template <class T>
void StorableData<T>::Load() {
  constexpr bool kIsSecret = std::is_same_v<T, UserLoginData>;
  Data.reset();
  std::string text = Prefs().GetString(StorageKey());
  if (text.empty()) return;
  if constexpr (kIsSecret) {
    // Earlier versions stored the credentials as plain JSON.
    text = Service<IProtectedStore>().Unprotect(text).value_or(text);
  }
  try {
    Data = FromJson<T>(text);
  } catch (const JsonError&) {
    Log::Error("Json Data is corrupted or invalid");
    // The parser's account of the text is left out, since it may quote a token.
    Log::Warning("[KESTO-PLATFORM] The stored record \"{0}\" cannot be read. It is kept as \"{0}.corrupt\".",
                 StorageKey());
    // What is left of plain credentials may still hold a token.
    SetAsideCorrupt(StorageKey(), kIsSecret ? Service<IProtectedStore>().Protect(text) : text);
  }
}

template <class T>
void StorableData<T>::Save() {
  Prefs().SetString(StorageKey(), Encode(Get()));
}

template class StorableData<UserConsentData>;
template class StorableData<UserLoginData>;
template class StorableData<KestoEventLookup>;

}  // namespace kesto
