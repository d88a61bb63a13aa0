// The economy add-on's assets and the enumerations that its parts share.
#pragma once

#include <array>
#include <string>

namespace kesto {
class Fields;
}

namespace kesto::example {

// The numbers are stored in the save file.
enum class ItemRarity { Common, Rare, Epic };
inline constexpr std::array kRarities{ItemRarity::Common, ItemRarity::Rare, ItemRarity::Epic};

// One value for each rarity.
template <class T>
struct PerRarity {
  std::array<T, kRarities.size()> values{};

  T& operator[](ItemRarity rarity) { return values.at(static_cast<size_t>(rarity)); }
  const T& operator[](ItemRarity rarity) const { return values.at(static_cast<size_t>(rarity)); }
  bool operator==(const PerRarity&) const = default;
};

// Who acted: the player in the shop or the add-on itself, or the game through the controller.
enum class AnalyticsSource { Shop, External };
// What the retry screen offers for an ad.
enum class RewardType { Revive, SkipLevel };

struct GameEconomicsData {
  static constexpr char kAsset[] = "KestoGameEconomics/EconomicsData/GameEconomicsData";
  enum class Style { HyperCasual, Realistic };

  bool EnableGameEconomics = false;
  Style SelectedStyle = Style::HyperCasual;
  // The screens grant their rewards without waiting for an ad.
  bool DevelopmentMode = false;
  int GameEconomicsCanvasOrder = 30000;

  void Describe(Fields& fields);
};

// One item of the shop. Its id and rarity together identify it.
struct EconomicsItemData {
  static constexpr char kFolder[] = "KestoGameEconomics/ItemData";

  int ItemId = 0;  // From 0 within its rarity, without gaps: the shop's paging relies on it.
  std::string ItemName;
  std::string ItemSprite;  // A registered picture or an icon.
  example::ItemRarity ItemRarity = example::ItemRarity::Common;
  std::string InGameTemplate;  // For the game alone.
  bool Enable3DPreview = false;
  std::string PreviewTemplate;
  bool UnLocked = false;

  void Describe(Fields& fields);
};

}  // namespace kesto::example
