#pragma once

#include <cstddef>
#include <functional>

#include "engine/ui/controls/scroll_view.h"

namespace kesto::debugpanel {

// Of a list that grows for the whole run.
inline constexpr size_t kMaxRows = 2000;
// How many rows a page makes in one frame, so that a long wait does not stall the game it is laid over.
inline constexpr size_t kRowsPerFrame = 150;

// Lets `append` add rows to the list, then destroys all but the newest kMaxRows. A reader at the end of the
// list follows the new rows; one who has scrolled up stays at the row being read.
void FeedRows(ui::ScrollView& list, const std::function<void()>& append);

}  // namespace kesto::debugpanel
