/*
 * Appends to a capped list without losing the reader's place.
 */
#include "debugpanel/pages/row_feed.h"

namespace kesto::debugpanel {

void FeedRows(ui::ScrollView& list, const std::function<void()>& append) {
  const float offset = list.Offset();
  // Must be read before `append` moves the end. One unit of slack still counts as the end.
  const bool following = offset >= list.MaxOffset() - 1;
  append();

  const auto& rows = list.Content().Children();
  if (rows.size() > kMaxRows) {
    const float lengthBefore = following ? 0 : list.MaxOffset();
    while (rows.size() > kMaxRows) rows.front()->DestroyNow();
    // If the destroyed rows took 100 units, an offset of 500 becomes 400 and the same row stays in
    // view.
    if (!following) list.SetOffset(offset - (lengthBefore - list.MaxOffset()));
  }
  if (following) list.ScrollToEnd();
}

}  // namespace kesto::debugpanel
