/*
 * Builds the machine learning page: a row of sub-tabs over one scroll view that they share. Each
 * sub-tab's component sits on its toggle and owns a hidden column in that view. Data and Models
 * also own a hidden strip of controls above it. The functions here only place widgets and hand
 * them over with their templates; the components fill them later.
 */
#include "debugpanel/look/page_looks.h"
#include "debugpanel/look/style.h"
#include "debugpanel/ml/chart_panels.h"
#include "debugpanel/ml/ml_tabs.h"
#include "debugpanel/ml/ml_widgets.h"

namespace kesto::debugpanel {
namespace {

using namespace ui;

// Between the sub-tabs and the scroll view's area. A sub-tab's controls cover it, and the room that the page
// gives them at the top of that area.
constexpr float kStripHeight = 74;
// The side of the chart's square. The hub is inset by 0.19 of it, 820 * 0.19 = 155.8 on each side,
// so the ring is that wide and the hub is 508.4 across.
constexpr float kPieSize = 820;

// Needs page.scrollView to be set already, since the tab's column is made inside it.
template <class Tab>
Tab& AddSubTab(MLPageElement& page, ToggleGroup& row, std::string name) {
  Toggle& toggle = AddChip(row, std::move(name));
  toggle.JoinGroup(row);
  auto& tab = toggle.Object().Add<Tab>();
  tab.page = page;
  tab.content = AddColumn(*page.scrollView, kRowGap).Padded(kListPadding).Hidden().Object();
  // Not the toggle's change: a click on the active sub-tab counts too.
  toggle.Object().Add<PointerArea>().Clicked.Add(&tab, [&tab](const PointerEvent&) { tab.SendClickEvent(); });
  return tab;
}

// The bar is 104 high and the strip 74, so the controls reach 30 into the scroll view's area.
Image& AddControls(Parent strip) { return AddPanel(strip, kGround).DockTop(kBarHeight).Hidden(); }

Label& AddCardLine(SceneObject& area) {
  return AddLabel(area, "", kRowText.OneLine()).Height(TrackRequestEntryUI::kLineHeight);
}

// The title is made as a card line too, so it has the same height as the lines that lineTemplate
// adds later.
TrackRequestEntryUI& AddDataCard(SceneObject& list) {
  auto& card = AddBox(list).Object().Add<TrackRequestEntryUI>();
  card.lineArea = AddColumn(card, 0).Frame();
  card.titleText = AddCardLine(card.lineArea->Object()).Hidden();
  // Replaces the whole style from AddCardLine, which is why OneLine is asked for again.
  card.titleText->SetStyle(kStrongText.WithColor(kAccent).OneLine());
  card.lineTemplate = AddCardLine;
  return card;
}

void DressData(MLData& data, Parent strip) {
  data.cardTemplate = AddDataCard;
  data.controls = AddControls(strip).Object();
  Dropdown& containers = AddDropdown(*data.controls, MLData::ContainerNames()).Fill().Named("Containers");
  // The closed dropdown and its open list get one colour, and the choices a darker one.
  containers.Object().Get<Image>()->Rounded(kRadius).color = containers.listColor = kRaised;
  containers.choiceColor = kSurface;
  containers.label->SetStyle(kRowText.WithSize(44).OneLine());
  containers.ValueChanged.Add(&data, &MLData::LogMLData);
  auto& fixer = containers.Object().Add<DropDownFixer>();
  fixer.dropdown = containers;
  // Called last, when the fixer has its dropdown and the dropdown its final look.
  fixer.FixDropDown();
}

// A feature line is built in two steps: a panel of fixed height in the list, then a label that
// fills that panel.
void DressFeatures(MLFeatures& features) {
  features.backgroundTemplate = [](SceneObject& list) -> SceneObject& {
    return AddPanel(list, kSurface, kRadius).Height(76).Object();
  };
  features.lineTemplate = [](SceneObject& background) -> Label& {
    return AddLabel(background, "", kRowText.OneLine()).Fill();
  };
}

// The four panels take turns with one chart.
struct Chart {
  // References to objects that the scene holds, so a copy of this struct still means the same
  // chart.
  Label &title, &value;
  SceneObject& wedgeArea;
};

Chart AddChart(Parent content) {
  LayoutGroup& box = AddBox(content).Spaced(56).Padded({kInset, kInset, 56, 80});
  Label& title = AddLabel(box, "", kStrongText.WithSize(62).Aligned(kCenter));
  Rect& pie = AddNode(box, "Pie").Sized(Vec2(kPieSize));
  SceneObject& wedgeArea = AddNode(pie, "Wedges").Object();
  Image& hub = AddPanel(pie, kSurface, kRound).Fill(kPieSize * 0.19f);
  return {title, AddLabel(hub, "", kStrongText.WithSize(96).Aligned(kCenter).OneLine()).Fill(kGap),
          wedgeArea};
}

template <class Panel>
void AddChartPanel(ToggleGroup& row, const Chart& chart, std::string name, Color color) {
  // Asked before the toggle joins the row, so it is true for the first panel alone. With the order
  // in DressModels, that is "Hardcore".
  const bool first = row.Toggles().empty();
  Toggle& toggle = AddChip(row, std::move(name), color);
  toggle.label->SetStyle(kControlText.WithSize(36));
  toggle.JoinGroup(row);
  toggle.Object().Add<ToggleColorChanger>().initiallyOn = first;

  ChartPanel& panel = toggle.Object().Add<Panel>();
  // The value takes the chip's own colour, and the rest a slightly lighter kRaised.
  panel.wedgeColors = {color, kRaised.Lighter(0.06f)};
  panel.wedgeTemplate = [](SceneObject& area) -> Image& {
    return AddPanel(area, kWhite, kRound).Filled(FillMethod::Radial, 1).Named("Wedge");
  };
  // All panels get the same area and labels. This works because the group keeps one toggle on, and
  // a panel destroys its own wedges when its toggle goes off.
  panel.wedgeArea = chart.wedgeArea;
  panel.valueText = chart.value;
  panel.titleText = chart.title;
}

// The toggles go into the strip and the chart into the scrolling column, so the choice of model
// stays in place while the chart scrolls.
void DressModels(MLModel& models, Parent strip) {
  models.panels = AddControls(strip).Object();
  auto& row = AddRow(*models.panels, kSpacing).Object().Add<ToggleGroup>();
  const Chart chart = AddChart(*models.content);
  AddChartPanel<APHardcoreModel>(row, chart, "Hardcore", kOrange);
  AddChartPanel<APHighValueModel>(row, chart, "High value", kGreen);
  AddChartPanel<APAdToleratorModel>(row, chart, "Ad tolerator", kAccent);
  AddChartPanel<APSerialChurnerModel>(row, chart, "Serial churner", kRed);
}

}  // namespace

void BuildMLPage(SceneObject& root) {
  auto& page = root.Add<MLPageElement>();
  page.SetEnabled(false);
  page.body = MakePage(AddNode(root, "Body").Hidden().Object()).Object();
  auto& subTabs = AddRow(*page.body, kSpacing).Object().Add<ToggleGroup>();
  Rect& below = AddNode(*page.body);
  AddLabel(below, "Computed each time this tab is opened", kNoteText).DockTop(kStripHeight - kSpacing);
  // Reaches 19 past the right edge, which the sub-tabs' columns pad back through kListPadding.
  Rect& area = AddNode(below, "Area").Fill({0, -kThumbLane, kStripHeight, 0});
  // Must come before the first AddSubTab, which uses it.
  page.scrollView = AddNode(area, "Scroll View").Object().Add<ScrollView>();

  auto& data = AddSubTab<MLData>(page, subTabs, "Data");
  page.initialToggle = data.Object().Get<Toggle>();
  DressData(data, below);
  DressFeatures(AddSubTab<MLFeatures>(page, subTabs, "Features"));
  DressModels(AddSubTab<MLModel>(page, subTabs, "Models"), below);
}

}  // namespace kesto::debugpanel
