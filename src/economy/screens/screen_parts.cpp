/*
 * Helpers through which screens set icons, texts, scales and a button's resting look, where an
 * absent item, icon or label leaves the widget as it was.
 */
#include "economy/screens/screen_parts.h"

#include "core/content/details.h"
#include "core/content/kesto_content_item.h"
#include "core/host/sdk.h"
#include "core/modules/game_mod_module.h"
#include "engine/base/text.h"
#include "engine/ui/canvas.h"

namespace kesto {

void ShowItemIcon(ui::Image& image, const KestoContentItem* item) {
  const auto* icon = item ? item->GetDetail<IconDetail>() : nullptr;
  if (icon && !icon->ItemIcon.empty()) image.sprite = icon->ItemIcon;
}

// The temporary that the lookup returns lives until this call ends, so the raw pointer taken from
// it must not be kept.
void ShowItemIcon(ui::Image& image, int itemId) {
  ShowItemIcon(image, Sdk().GameModManager().GetContentItemById(itemId).get());
}

void SetTextIfPresent(const Ref<ui::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void ResetScale(const Behaviour& part) { part.Object().SetLocalScale(Vec3(1)); }

void ResetRejectButton(ui::Button& button) {
  if (auto* group = button.Object().Get<ui::CanvasGroup>()) group->alpha = 1;
  button.Frame().SetAnchoredPosition({button.Frame().AnchoredPosition().x, kRejectButtonY});
}

std::optional<float> ProgressRatioOf(const EventData& data) {
  // The ratio is the second entry, so data with fewer than two entries gives nothing.
  return data.size() > 1 ? ParseFloat(data[1]) : std::nullopt;
}

}  // namespace kesto
