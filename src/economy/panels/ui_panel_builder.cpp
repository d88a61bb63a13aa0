/*
 * Turns UI panel items into scene objects. Each item's detail selects a template by position, and
 * the instance then gets its layout, its navigation settings and its content templates. The
 * anchors written by the layout step are the starting point for the navigation step, and the panel
 * is hidden only once its navigation is set up, so these steps must keep their order.
 */
#include "economy/panels/ui_panel_builder.h"

#include "core/content/kesto_content_item.h"
#include "economy/screens/screen_parts.h"
#include "economy/ui/global_ui_configurations.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/layout.h"

namespace kesto::UIPanelBuilder {
namespace {

using Position = UIPanelDetail::UIPanelTypeEnum;

// Where a panel that slides lies across its edge, as fractions of the parent.
struct Slide {
  Position position;
  ui::Axis axis;
  float shownMin, shownMax, hiddenMin, hiddenMax;
};
// The hidden span has the same width as the shown one and lies just outside the parent. A top
// panel covers 0.8 to 1 when shown and 1 to 1.2 when hidden.
constexpr Slide kSlides[] = {{Position::Top, ui::kVertical, 0.8f, 1, 1, 1.2f},
                             {Position::Bottom, ui::kVertical, 0, 0.2f, -0.2f, 0},
                             {Position::Left, ui::kHorizontal, 0, 0.2f, -0.2f, 0},
                             {Position::Right, ui::kHorizontal, 0.8f, 1, 1, 1.2f}};

template <class Detail>
const Detail& RequireDetail(const KestoContentItem& item) {
  if (const auto* detail = item.GetDetail<Detail>()) return *detail;
  throw ConfigError("The item " + item.ToString() + " has no " + ShortTypeName(typeid(Detail)));
}

void LayOut(ui::LayoutGroup& group, const UIPanelDetail& detail, ui::Axis along) {
  const int alignment = static_cast<int>(detail.ChildAlignment);
  // The alignment value counts three columns per row, starting at the top left. Value 5 gives
  // column 2 and row 1, hence the pivot (1, 0.5). The row is subtracted from 2 because vertical
  // fractions grow upwards.
  const int column = alignment % 3, row = alignment / 3;
  const auto& [left, right, top, bottom] = detail.Padding;
  group.Padded(ui::Padding(left, right, top, bottom))
      .Spaced(detail.Spacing)
      .Aligned(Vec2(column, 2 - row) / 2.f);

  // Only the axis the panel runs along is replaced, and the other keeps the anchors that the
  // template brought.
  Vec2 min = group.Frame().AnchorMin(), max = group.Frame().AnchorMax();
  min[along] = detail.StartPercentage;
  max[along] = detail.EndPercentage;
  group.Frame().SetAnchors(min, max);
}

void SetUpNavigation(UINavigationTarget& target, const UIPanelDetail& detail) {
  const ui::Rect& rect = ui::RectOf(target.Object());
  target.visibleStates = detail.VisibleStates;
  // Shown and hidden anchors start out equal, so a panel that does not slide keeps its place. A
  // sliding one then differs along its slide axis alone.
  target.anchoredMinVisible = target.anchoredMinHidden = rect.AnchorMin();
  target.anchoredMaxVisible = target.anchoredMaxHidden = rect.AnchorMax();
  // Combined with the existing flag, so an effect switched on in the template stays on whatever
  // the position says.
  target.fadeInOut |= detail.PanelPosition == Position::Fade;
  target.zoomInOut |= detail.PanelPosition == Position::Zoom;
  for (const Slide& slide : kSlides) {
    if (slide.position != detail.PanelPosition) continue;
    target.anchoredMinVisible[slide.axis] = slide.shownMin;
    target.anchoredMaxVisible[slide.axis] = slide.shownMax;
    target.anchoredMinHidden[slide.axis] = slide.hiddenMin;
    target.anchoredMaxHidden[slide.axis] = slide.hiddenMax;
  }
}

UINavigationTarget& BuildPanel(const ContentItemPtr& item, const GlobalUIConfigurations& config,
                               IGameModManager& catalogue, SceneObject& parent) {
  const auto& detail = RequireDetail<UIPanelDetail>(*item);
  const std::string templateName = config.GetTemplateForPanel(detail.PanelPosition);
  // Checked before anything is instantiated, so this failure leaves no object behind for the item.
  if (!Scene().HasTemplate(templateName)) {
    throw ConfigError("There is no template for the position of the panel " + item->ToString());
  }

  SceneObject& panel = Scene().Instantiate(templateName, &parent);
  auto& target = RequirePart<UINavigationTarget>(panel);
  RequirePart<UIPanelInfo>(panel).contentItem = item;
  LayOut(RequirePart<ui::LayoutGroup>(panel), detail,
         config.IsPanelHorizontal(detail.PanelPosition) ? ui::kHorizontal : ui::kVertical);
  SetUpNavigation(target, detail);
  // Hiding reads the effect flags and the hidden anchors, so it has to follow the navigation
  // setup.
  target.HideImmidieate();

  panel.name = item->ItemName;
  for (const ContentItemPtr& content : catalogue.GetContentItemsById(detail.ContentTemplateItemIds)) {
    Scene().Instantiate(RequireDetail<TemplateDetail>(*content).Template, &panel);
  }
  return target;
}

}  // namespace

std::vector<Ref<UINavigationTarget>> BuildUIPanels(IUISettings& settings, IGameModManager& catalogue,
                                                   SceneObject& parent,
                                                   std::optional<ContentItemList> items) {
  // Only an absent list falls back to the settings. An empty list that was passed on purpose
  // builds no panels.
  if (!items) items = catalogue.GetContentItemsById(settings.GetUIPanelItemIds());
  std::vector<Ref<UINavigationTarget>> targets;
  for (const ContentItemPtr& item : *items) {
    targets.emplace_back(BuildPanel(item, settings.GetGlobalConfig(), catalogue, parent));
  }
  return targets;
}

}  // namespace kesto::UIPanelBuilder
