/*
 * Looks up JSON assets by name, applies the patches of the running application's configuration and
 * passes the parsed tree to a reader. The first folder that holds the file wins, so an overlay
 * file replaces the base one whole, while a patch changes parts of whichever file was found.
 */
#include "engine/storage/assets.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;

// The overlay, if there is one, comes first.
std::vector<fs::path> AssetFolders() {
  const std::string overlay = IsAppRunning() ? App().Config().assetOverlay : "";
  if (overlay.empty()) return {"assets"};
  return {fs::path("assets") / overlay, "assets"};
}

// Relative to the executable's folder, which is how errors name it.
fs::path FileOf(std::string_view name) {
  fs::path file;
  for (const fs::path& folder : AssetFolders()) {
    file = folder / fmt::format("{}.json", name);
    // If no folder holds the file, the loop leaves the path in the plain assets folder, which the
    // error then names.
    if (fs::exists(ExecutableDir() / file)) break;
  }
  return file;
}

std::string Patched(std::string_view name, std::string text) {
  if (!IsAppRunning()) return text;
  const auto& patches = App().Config().assetPatches;
  const auto patch = patches.find(std::string(name));
  if (patch == patches.end()) return text;
  Json value = FromJson<Json>(text);
  value.merge_patch(FromJson<Json>(patch->second));
  return value.dump();
}

}  // namespace

fs::path ExecutableDir() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

bool HasAsset(std::string_view name) { return fs::exists(ExecutableDir() / FileOf(name)); }

std::vector<std::string> ListAssets(std::string_view folder) {
  std::set<std::string> names;
  for (const fs::path& root : AssetFolders()) {
    std::error_code missing;
    // With the error code a missing folder gives an empty listing instead of an exception; an
    // overlay need not hold the same folders. The set drops names that both hold.
    for (const fs::path& file : fs::directory_iterator(ExecutableDir() / root / folder, missing)) {
      if (file.extension() == ".json") names.insert(fs::path(folder) / file.stem());
    }
  }
  return {names.begin(), names.end()};
}

void detail::ReadAsset(std::string_view name, const std::function<void(const JsonSource&)>& read) {
  const fs::path file = FileOf(name);
  try {
    std::optional<std::string> text = ReadFile(ExecutableDir() / file);
    if (!text) throw ConfigError(fmt::format("{}: the file cannot be read", file.string()));
    Parse(Patched(name, std::move(*text)), UnknownMembers::Refuse, read);
  } catch (const JsonError& error) {
    // The parser's messages lack the file, so it is added here; FileTooLarge already names it.
    throw ConfigError(fmt::format("{}: {}", file.string(), error.what()));
  } catch (const FileTooLarge& error) {
    throw ConfigError(error.what());
  }
}

}  // namespace kesto
