/*
 * Maps the kinds of detail to their asset keys and decides whether their values are usable. A
 * Describe lists key and member pairs once for both reading and writing, so a changed key no
 * longer matches assets written with the old one. Check is what IsValid runs; it returns the first
 * failure it meets, so the order of the tests decides which error is reported.
 */
#include "core/content/details.h"

#include "core/content/kesto_content_item.h"
#include "core/host/sdk.h"
#include "core/modules/game_mod_module.h"

namespace kesto {

using enum DetailErrorCode;

void IconDetail::Describe(Fields& fields) { fields("itemIcon", ItemIcon); }

DetailErrorCode IconDetail::Check() const { return ItemIcon.empty() ? MissingIcon : None; }

void UIInfoDetail::Describe(Fields& fields) {
  fields("title", Title);
  fields("description", Description);
  fields("tooltip", Tooltip);
}

void UIPanelDetail::Margins::Describe(Fields& fields) {
  fields("left", left);
  fields("right", right);
  fields("top", top);
  fields("bottom", bottom);
}

void UIPanelDetail::Describe(Fields& fields) {
  fields("contentTemplates", ContentTemplateItemIds);
  fields("panelPosition", PanelPosition);
  fields("startPercentage", StartPercentage);
  fields("endPercentage", EndPercentage);
  fields("visibleStates", VisibleStates);
  fields("childAlignment", ChildAlignment);
  fields("padding", Padding);
  fields("spacing", Spacing);
}

// The end is tested before the start: -1 to 2 gives EndOverflows, although the start is out of
// range too.
DetailErrorCode UIPanelDetail::Check() const {
  if (VisibleStates.empty()) return NoVisibleStates;
  if (EndPercentage < 0) return EndUnderflows;
  if (EndPercentage > 1) return EndOverflows;
  if (StartPercentage < 0) return StartUnderflows;
  if (StartPercentage > 1) return StartOverflows;
  // Equal values fail as well, so 0.5 to 0.5 gives StartBiggerThanEnd. A NaN slips past the four
  // range tests, since its comparisons are false, and is stopped here.
  return StartPercentage < EndPercentage ? None : StartBiggerThanEnd;
}

void UIPopupDetail::Describe(Fields& fields) {
  fields("title", Title);
  fields("message", Message);
  fields("confirmationButtonText", ConfirmationButtonText);
}

void AmountDetail::Describe(Fields& fields) {
  fields("defaultAmount", DefaultAmount);
  fields("minAmount", MinAmount);
  fields("maxAmount", MaxAmount);
}

// The limits are compared first, since no default fits between crossed ones: min 5 and max 3 give
// MinBiggerThanMax whatever the default. Both limits are inclusive.
DetailErrorCode AmountDetail::Check() const {
  if (MinAmount > MaxAmount) return MinBiggerThanMax;
  if (DefaultAmount > MaxAmount) return DefaultBiggerThanMax;
  return DefaultAmount < MinAmount ? MinBiggerThanDefault : None;
}

void AvailabilityDetail::AvailabilityRule::Describe(Fields& fields) {
  fields("ruleType", ruleType);
  fields("ruleValue", ruleValue);
}

void AvailabilityDetail::Describe(Fields& fields) { fields("rules", Rules); }

void UnlockDetail::UnlockRule::Describe(Fields& fields) {
  fields("unlockRuleType", unlockRuleType);
  fields("ruleItemId", ruleItemId);
  fields("ruleItemAmount", ruleItemAmount);
}

void UnlockDetail::Describe(Fields& fields) { fields("rules", Rules); }

void PackageDetail::PackageContent::Describe(Fields& fields) {
  fields("itemId", itemId);
  fields("amount", amount);
}

void PackageDetail::Describe(Fields& fields) { fields("items", Items); }

void PriceDetail::Describe(Fields& fields) {
  fields("amount", Amount);
  fields("priceTypeId", PriceTypeId);
}

DetailErrorCode PriceDetail::Check() const { return Amount < 0 ? InvalidAmount : None; }

void TemplateDetail::Describe(Fields& fields) { fields("template", Template); }

DetailErrorCode TemplateDetail::Check() const { return Template.empty() ? MissingTemplate : None; }

void RibbonDetail::Describe(Fields& fields) {
  fields("icon", Icon);
  fields("text", Text);
}

void RewardDetail::Describe(Fields& fields) { fields("rewardedItemName", RewardedItemName); }

// Unlike the other checks, this one depends on the catalogue behind Sdk(), so the result for an
// unchanged detail can differ once the catalogue does.
DetailErrorCode RewardDetail::Check() const {
  const ContentItemPtr item = Sdk().GameModManager().GetContentItemByName(RewardedItemName);
  // HasTags wants every tag in its list, so accepting either tag takes two calls. A null item ends
  // as InvalidRewardId.
  const bool canBeOwned = item && (item->HasTags({KestoConstants::CurrencyItemTag}) ||
                                   item->HasTags({KestoConstants::InventoryItemTag}));
  return canBeOwned ? None : InvalidRewardId;
}

void ShopCategoryDetail::Describe(Fields& fields) { fields("categoryId", CategoryId); }

// Only the sign is tested, without looking the category up; the default 0 passes.
DetailErrorCode ShopCategoryDetail::Check() const { return CategoryId < 0 ? InvalidShopCategoryId : None; }

void DefaultItemDetail::Describe(Fields& fields) { fields("isDefaultItem", IsDefaultItem); }

}  // namespace kesto
