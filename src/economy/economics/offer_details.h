// The parts of a shop offer that a caller cannot do without. Each is null when the offer lacks it, and an
// error line then names the offer.
#pragma once

#include "core/content/details.h"
#include "core/content/kesto_content_item.h"

namespace kesto {

const PriceDetail* RequirePrice(const KestoContentItem& offer);
const ShopCategoryDetail* RequireCategory(const KestoContentItem& offer);
// It holds at least one entry.
const PackageDetail* RequirePackage(const KestoContentItem& offer);

}  // namespace kesto
