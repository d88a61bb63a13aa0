#pragma once

namespace kesto {

namespace MoPubBase {

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

enum class MaxAdSize { Width300Height50, Width300Height250, Width320Height50 };

}  // namespace MoPubBase

}  // namespace kesto
