// The kinds of content-item detail. Images and object templates are held by name, empty when unset.
// In an asset each field is written in camel case.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/content/content_item_detail.h"
#include "core/modules/game_state_module.h"

namespace kesto {

// Passing itself to DetailOf gives a kind a Clone that copies its own type, so a copy made through
// a base pointer loses no fields. Check is protected in the base but public here, and fails while
// the icon name is empty.
struct IconDetail : DetailOf<IconDetail> {
  std::string ItemIcon;

  void Describe(Fields& fields) override;
  DetailErrorCode Check() const override;
};

// There is no Check, so any of the texts may stay empty.
struct UIInfoDetail : DetailOf<UIInfoDetail> {
  std::string Title, Description, Tooltip;

  void Describe(Fields& fields) override;
};

// A new panel is invalid until it is filled in: it has no visible state, and its start and end are
// both 0.
struct UIPanelDetail : DetailOf<UIPanelDetail> {
  enum class UIPanelTypeEnum { Top, Bottom, Left, Right, Fade, Zoom };
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };
  // A plain value inside the panel rather than a detail: it has no name, tag or Clone, and its
  // Describe is not virtual.
  struct Margins {
    int left = 0, right = 0, top = 0, bottom = 0;

    void Describe(Fields& fields);
  };

  // The UI template items placed in the panel: "contentTemplates".
  std::vector<int> ContentTemplateItemIds;
  UIPanelTypeEnum PanelPosition = UIPanelTypeEnum::Top;
  float StartPercentage = 0, EndPercentage = 0;  // From 0 to 1, the start below the end.
  // At least one is required; an empty list is reported before the percentages are looked at.
  std::vector<GameState> VisibleStates;
  Alignment ChildAlignment = Alignment::UpperLeft;
  Margins Padding;
  float Spacing = 0;

  void Describe(Fields& fields) override;
  DetailErrorCode Check() const override;
};

struct UIPopupDetail : DetailOf<UIPopupDetail> {
  std::string Title, Message, ConfirmationButtonText;

  void Describe(Fields& fields) override;
};

// The limits start at the full range of int, so any default passes until one is narrowed. With
// MinAmount 1, an untouched DefaultAmount of 0 gives MinBiggerThanDefault.
struct AmountDetail : DetailOf<AmountDetail> {
  int DefaultAmount = 0;
  int MinAmount = std::numeric_limits<int>::min();
  int MaxAmount = std::numeric_limits<int>::max();

  void Describe(Fields& fields) override;
  DetailErrorCode Check() const override;
};

enum class OfferAvailabilityRuleType { TimeLimited, AmountLimited, Instant };

// IsValid accepts any list of rules, including an empty one.
struct AvailabilityDetail : DetailOf<AvailabilityDetail> {
  struct AvailabilityRule {
    OfferAvailabilityRuleType ruleType = OfferAvailabilityRuleType::TimeLimited;
    int ruleValue = 0;

    void Describe(Fields& fields);
  };

  std::vector<AvailabilityRule> Rules;

  void Describe(Fields& fields) override;
};

enum class OfferUnlockRuleType {
  RequireInventoryItem,
  RequireCurrencyItem,
  RequirePlayerLevel,
  RequireGameLevel,
  RequireShopOffer,
  RequireCertainDate,
  RequireSecondsAfterInstallation,
  ComingSoon,
};

// IsValid does not look up the item ids in the rules.
struct UnlockDetail : DetailOf<UnlockDetail> {
  struct UnlockRule {
    OfferUnlockRuleType unlockRuleType = OfferUnlockRuleType::RequireInventoryItem;
    int ruleItemId = 0;
    int ruleItemAmount = 0;

    void Describe(Fields& fields);
  };

  std::vector<UnlockRule> Rules;

  void Describe(Fields& fields) override;
};

// As with UnlockDetail, IsValid looks at neither the ids nor the amounts.
struct PackageDetail : DetailOf<PackageDetail> {
  struct PackageContent {
    int itemId = 0;
    int amount = 0;

    void Describe(Fields& fields);
  };

  std::vector<PackageContent> Items;

  void Describe(Fields& fields) override;
};

struct PriceDetail : DetailOf<PriceDetail> {
  int Amount = 0;
  int PriceTypeId = 0;  // The currency item to pay with.

  void Describe(Fields& fields) override;
  DetailErrorCode Check() const override;
};

// Check wants a non-empty name, but does not try to find the template.
struct TemplateDetail : DetailOf<TemplateDetail> {
  std::string Template;

  void Describe(Fields& fields) override;
  DetailErrorCode Check() const override;
};

// Icon may stay empty here, unlike the one in IconDetail.
struct RibbonDetail : DetailOf<RibbonDetail> {
  std::string Icon, Text;

  void Describe(Fields& fields) override;
};

// Refers to the item by name, not by id, so after that item is renamed Check still searches for
// the old name.
struct RewardDetail : DetailOf<RewardDetail> {
  std::string RewardedItemName;  // Of a currency or inventory item in the catalogue.

  void Describe(Fields& fields) override;
  DetailErrorCode Check() const override;
};

struct ShopCategoryDetail : DetailOf<ShopCategoryDetail> {
  int CategoryId = 0;

  void Describe(Fields& fields) override;
  DetailErrorCode Check() const override;
};

// Holds only a flag, so there is no value that IsValid would reject.
struct DefaultItemDetail : DetailOf<DefaultItemDetail> {
  bool IsDefaultItem = false;  // One of the inventory items that a player starts with.

  void Describe(Fields& fields) override;
};

}  // namespace kesto
