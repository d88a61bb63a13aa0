/*
 * Names the fields of the add-on's two kinds of asset for the reader and checks that an item's
 * values fit together.
 */
#include "example/economy/economics_data.h"

#include "engine/storage/json.h"

namespace kesto::example {

void GameEconomicsData::Describe(Fields& fields) {
  fields("EnableGameEconomics", EnableGameEconomics);
  fields("SelectedStyle", SelectedStyle);
  fields("DevelopmentMode", DevelopmentMode);
  fields("GameEconomicsCanvasOrder", GameEconomicsCanvasOrder);
}

void EconomicsItemData::Describe(Fields& fields) {
  fields.Required("ItemId", ItemId);
  fields.Required("ItemName", ItemName);
  fields("ItemSprite", ItemSprite);
  fields.Required("ItemRarity", ItemRarity);
  fields("InGameTemplate", InGameTemplate);
  fields("Enable3DPreview", Enable3DPreview);
  fields("PreviewTemplate", PreviewTemplate);
  fields("UnLocked", UnLocked);
  // An empty name marks a number outside the enumeration. Such a rarity would make PerRarity throw
  // when used as an index.
  fields.Check(!EnumName(ItemRarity).empty(), "ItemRarity", "must be Common, Rare or Epic");
  // Items without a 3D preview may leave the template out.
  fields.Check(!Enable3DPreview || !PreviewTemplate.empty(), "PreviewTemplate", "is needed for a 3D preview");
}

}  // namespace kesto::example
