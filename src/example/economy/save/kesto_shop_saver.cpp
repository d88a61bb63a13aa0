/*
 * Keeps the shop's unlocks and the item in use in one file. Saving reads the whole file, changes
 * it in memory and replaces it, so each save carries over what was there. Content that cannot be
 * parsed ends inside ReadSave as an absent save, while trouble in reaching the file passes through
 * it as std::system_error, which the two public functions turn into an error line and a failed
 * result.
 */
#include "example/economy/save/kesto_shop_saver.h"

#include <string>
#include <system_error>
#include <vector>

#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "example/economy/save/nrbf.h"

namespace kesto::example {
namespace {

namespace fs = std::filesystem;

fs::path SaveFile() { return App().DataDir() / KestoShopSaver::UnlockedItemsStorageKey; }

// Throws std::system_error for a file that is out of reach, which says nothing against its content.
std::optional<ShopSave> ReadSave() {
  const fs::path file = SaveFile();
  if (!fs::exists(file)) return std::nullopt;
  try {
    // Checked before the content is loaded, so an oversized file costs no memory; the FormatError
    // sends it down the same path as damaged content.
    if (fs::file_size(file) > KestoShopSaver::kMaxSaveFileBytes) throw nrbf::FormatError("it is too large");
    const std::optional<std::string> stream = ReadFile(file);
    if (!stream)
      throw std::system_error(std::make_error_code(std::errc::io_error), "Cannot read " + file.string());
    return DeserializeShopSave(*stream);
  } catch (const nrbf::FormatError& error) {
    Log::Error("[Kesto Game Economics] The save file is damaged ({}) and was moved to {}", error.what(),
               MoveAside(file).filename().string());
    return std::nullopt;
  }
}

}  // namespace

bool KestoShopSaver::SaveNewShopItem(int itemId, ItemRarity itemRarity, bool isNewItem) {
  try {
    // With no file, or one just moved aside, the save starts out empty.
    ShopSave save = ReadSave().value_or(ShopSave());
    std::vector<int>& ids = save.UnlockedShopItems[itemRarity];
    // Only a new unlock is held to the limit, so an item that is already unlocked can still be put
    // in use when the list is full.
    if (isNewItem && ids.size() >= kMaxIdsPerRarity) {
      Log::Error(
          "[Kesto Game Economics] The shop items were not saved: the file holds {} unlocks of that rarity, "
          "as many as it takes",
          ids.size());
      return false;
    }
    if (isNewItem) ids.push_back(itemId);
    save.InUseItemId = itemId;
    save.InUseItemRarity = itemRarity;
    const std::string stream = Serialize(save);
    // Only a file from elsewhere can hold that much; what the reader refuses would be moved aside and lost.
    if (stream.size() > kMaxSaveFileBytes) {
      Log::Error(
          "[Kesto Game Economics] The shop items were not saved: at {} bytes the file would be too large",
          stream.size());
      return false;
    }
    WriteFileAtomically(SaveFile(), stream);
    Log::Info("Unlocked Shop Item is Saved");
    return true;
  } catch (const std::system_error& error) {
    Log::Error("[Kesto Game Economics] The shop items were not saved: {}", error.what());
    return false;
  }
}

std::optional<ShopSave> KestoShopSaver::LoadUnlockedShopItems() {
  try {
    if (std::optional<ShopSave> save = ReadSave()) {
      Log::Info("Unlocked Shop Items are Loaded");
      return save;
    }
    // Also reached after a damaged file was moved aside, following its error line.
    Log::Warning("[Kesto Game Economics] No shop items found to be loaded!");
  } catch (const std::system_error& error) {
    Log::Error("[Kesto Game Economics] The shop items were not loaded: {}", error.what());
  }
  return std::nullopt;
}

}  // namespace kesto::example
