#pragma once

namespace kesto::MoPubBase {

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

// In density-independent pixels.
enum class MaxAdSize {
  Width300Height50,
  Width300Height250,
  Width320Height50,
  Width336Height280,
  Width468Height60,
  Width728Height90,
  Width970Height90,
  Width970Height250,
  ScreenWidthHeight50,
  ScreenWidthHeight90,
  ScreenWidthHeight250,
  ScreenWidthHeight280,
};

}  // namespace kesto::MoPubBase
