#pragma once

namespace kesto::example {

// The canvas with the Showcase on it.
inline constexpr char kShowcaseTemplate[] = "showcase/Showcase";

// That, and the "showcase/..." templates with which the example catalogue fills its panels.
void RegisterShowcaseTemplates();

}  // namespace kesto::example
