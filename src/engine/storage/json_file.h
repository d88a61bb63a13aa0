#pragma once

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace kesto {

// A new T when there is no such file, and when it is damaged or too large: it is then moved aside, with
// an error line.
template <class T>
T LoadJsonFile(const std::filesystem::path& file) {
  const auto moveAside = [&](const std::exception& error) {
    Log::Error("{} is damaged and was moved to {}: {}", file.string(), MoveAside(file).string(),
               error.what());
  };
  try {
    if (const auto text = ReadFile(file)) return FromJson<T>(*text);
  } catch (const JsonError& error) {
    moveAside(error);
  } catch (const FileTooLarge& error) {
    moveAside(error);
  }
  return T{};
}

template <class T>
void StoreJsonFile(const std::filesystem::path& file, const T& value) {
  WriteFileAtomically(file, ToJson(value));
}

}  // namespace kesto
