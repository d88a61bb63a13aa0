// Settings, catalogues and levels: the JSON files under assets/, named by their path without ".json".
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace kesto {
namespace detail {
void ReadAsset(std::string_view name, const std::function<void(const JsonSource&)>& read);
}

// The folder of the running executable; assets/ lies in it.
std::filesystem::path ExecutableDir();

bool HasAsset(std::string_view name);
// The names of the assets directly in a folder, sorted.
std::vector<std::string> ListAssets(std::string_view folder);

// Reads the asset over `value`. Throws a ConfigError that names file and field, also for an unknown member.
template <class T>
void LoadAsset(std::string_view name, T& value) {
  detail::ReadAsset(name, [&](const JsonSource& source) { ReadJson(source, value); });
}

template <class T>
T LoadAsset(std::string_view name) {
  T value{};
  LoadAsset(name, value);
  return value;
}

}  // namespace kesto
