#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/math.h"

namespace kesto::test {

// A pixel is that colour, give or take rounding.
MATCHER_P(Shows, expected, "") {
  *result_listener << fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
  return glm::length(Vec4(arg.r - expected.r, arg.g - expected.g, arg.b - expected.b, arg.a - expected.a)) <
         0.03f;
}

}  // namespace kesto::test
