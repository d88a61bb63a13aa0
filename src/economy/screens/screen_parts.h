// Small things that several screens and widgets do alike.
#pragma once

#include <optional>
#include <string>

#include "core/modules/module.h"
#include "engine/base/errors.h"
#include "engine/base/type_name.h"
#include "engine/ui/controls/button.h"

namespace kesto {

class KestoContentItem;

// Where the result and retry screens put the button that turns their offer down.
inline constexpr float kRejectButtonY = -824;

// A behaviour that the object's template must have. Throws a ConfigError that names both.
template <class T>
T& RequirePart(const SceneObject& object) {
  if (T* part = object.Get<T>()) return *part;
  throw ConfigError("The object \"" + object.name + "\" has no " + ShortTypeName(typeid(T)));
}

// Leaves the image as it is when there is no such item, or the item has no icon.
void ShowItemIcon(ui::Image& image, const KestoContentItem* item);
void ShowItemIcon(ui::Image& image, int itemId);

void SetTextIfPresent(const Ref<ui::Label>& label, std::string text);
void ResetScale(const Behaviour& part);
// Opaque, and at kRejectButtonY.
void ResetRejectButton(ui::Button& button);

// The ratio that an OnLevelProgress event carries, if it is a number.
std::optional<float> ProgressRatioOf(const EventData& data);

}  // namespace kesto
