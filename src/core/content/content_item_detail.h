#pragma once

#include <memory>
#include <string>

#include "engine/storage/json.h"

namespace kesto {

class KestoContentItem;

enum class DetailErrorCode {
  None,
  Unknown,
  MissingIcon,
  InvalidShopCategoryId,
  MissingTemplate,
  InvalidAmount,
  InvalidPriceType,
  MinBiggerThanMax,
  DefaultBiggerThanMax,
  MinBiggerThanDefault,
  StartBiggerThanEnd,
  StartOverflows,
  StartUnderflows,
  EndOverflows,
  EndUnderflows,
  NoVisibleStates,
  InvalidRewardId,
};

// One typed property of a content item; details.h has the kinds.
class ContentItemDetail {
 public:
  virtual ~ContentItemDetail() = default;

  std::string name;
  // Tells two details of one type apart.
  std::string ItemDetailTag;

  bool IsValid() const { return Check() == DetailErrorCode::None; }
  bool IsValid(DetailErrorCode& code) const { return (code = Check()) == DetailErrorCode::None; }
  // Names it after its owner, as "12-Sword_notag-IconDetail".
  void Rename(const KestoContentItem& owner);

  virtual std::shared_ptr<ContentItemDetail> Clone() const {
    return std::make_shared<ContentItemDetail>(*this);
  }
  // The fields of the kind.
  virtual void Describe(Fields& /*fields*/) {}

 protected:
  virtual DetailErrorCode Check() const { return DetailErrorCode::None; }
};

// Base of a kind of detail.
template <class Kind>
class DetailOf : public ContentItemDetail {
 public:
  std::shared_ptr<ContentItemDetail> Clone() const override {
    return std::make_shared<Kind>(static_cast<const Kind&>(*this));
  }
};

using ContentItemDetailPtr = std::shared_ptr<ContentItemDetail>;

// In an asset: {"type": "PriceDetail", "itemDetailTag": "sale", "amount": 50, "priceTypeId": 1}.
void ReadJson(const JsonSource& source, ContentItemDetailPtr& detail);
void WriteJson(Json& target, const ContentItemDetailPtr& detail);

}  // namespace kesto
