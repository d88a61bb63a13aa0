/*
 * Fetches a detail from an offer and passes it through one shared check, which logs what is
 * lacking and hands the pointer on unchanged.
 */
#include "economy/economics/offer_details.h"

#include "engine/base/log.h"

namespace kesto {
namespace {

template <class Detail>
const Detail* Require(const Detail* detail, const KestoContentItem& offer, std::string_view problem) {
  // Logging does not stop the caller, who must still test the result for null.
  if (!detail) Log::Error("[ECONOMY] The offer {} has {}.", offer.ToString(), problem);
  return detail;
}

}  // namespace

const PriceDetail* RequirePrice(const KestoContentItem& offer) {
  return Require(offer.GetDetail<PriceDetail>(), offer, "no price");
}

const ShopCategoryDetail* RequireCategory(const KestoContentItem& offer) {
  return Require(offer.GetDetail<ShopCategoryDetail>(), offer, "no shop category");
}

const PackageDetail* RequirePackage(const KestoContentItem& offer) {
  const auto* package = offer.GetDetail<PackageDetail>();
  // A missing package and one without entries both become null here and share one message. The
  // null test has to come first, because the second test dereferences the pointer.
  return Require(package && !package->Items.empty() ? package : nullptr, offer, "an empty package");
}

}  // namespace kesto
