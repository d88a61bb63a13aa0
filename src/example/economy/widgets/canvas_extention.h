#pragma once

#include "engine/ui/image.h"

namespace kesto::example::CanvasExtention {

// Gives the image its picture's proportions within its present rectangle, of which the fraction `margin`
// stays free. An image without a picture shrinks to nothing. Answers the new size.
Vec2 SizeToParent(ui::Image& image, float margin = 0);

}  // namespace kesto::example::CanvasExtention
