/*
 * Builds a general popup and the one that asks for a rating, and paints the stars for the latter.
 * The rating popup holds two pages, a question and a thank-you, and shows one at a time by
 * activating and hiding them. Its buttons combine several click listeners: Closes hides a page or
 * the popup, and others call the component or bring up the next page.
 */
#include "economy/templates/looks.h"
#include "economy/widgets/popup_widgets.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/painter.h"

namespace kesto::UITemplates {
namespace {

using namespace ui;

constexpr char kStarsPicture[] = "ui/stars";

Bitmap PaintStars() {
  Painter painter({760, 230});
  // From the outside in, so that the middle star is painted last and lies over its neighbours.
  for (const int place : {-2, 2, -1, 1, 0}) {
    // The middle star has radius 90 at (380, 112). The outer ones, at place -2 and 2, have radius
    // 62, sit 300 to the side and 36 lower, and are turned by 20 degrees, which makes an arch.
    const float radius = 90 - 14 * std::abs(place);
    const Vec2 center(380 + 150 * place, 112 + 9 * place * place);
    const Shape star = Star(center, radius, radius / 2).Grown(8).Turned(10 * place, center);
    painter.Fill(star.Grown(6) | star.Grown(6).Moved({0, 8}), kOrange.Darker(0.15f))
        .Fill(star, kYellow.Lighter(0.45f), kYellow);
  }
  return painter.Picture();
}

void BuildPopup(SceneObject& object) {
  RectOf(object).Hidden();
  auto& popup = object.Add<UIPopup>();
  LayoutGroup& dialog = AddDialog(object, "Title", kPurple);
  // Taken before the message and the button add labels of their own, so the search finds the
  // title.
  popup.titleText = dialog.Object().GetInChildren<Label>();
  Rect& picture = AddNode(dialog, "Picture").Height(400);
  AddBurst(picture, 560, kYellow.WithAlpha(0.7f));
  popup.popupImage = AddImage(picture, {}, Vec2(360));
  popup.messageText = AddLabel(dialog, "");
  popup.confirmationButtonText = Closes(AddButton(dialog, "OK"), object).label;
}

SceneObject& AddFeedbackPage(SceneObject& popup, SceneObject& question) {
  SceneObject& page = AddNode(popup, "Feedback").Hidden().Object();
  auto& parts = page.Add<UIRateUsFeeedbackPopupAnimations>();
  LayoutGroup& dialog = AddDialog(page, "Thank you");
  parts.iconTransform = AddIcon(dialog, "heart", 260, kRed).Outlined(kRed.Darker(0.25f), 6).Frame();
  AddLabel(dialog, "We will keep working to make the game better.");
  // The OK button also closes the popup. Going back to the question at the same time makes the
  // next opening start there and not on the thank-you page.
  const auto rewind = [&page, &question] {
    page.SetActive(false);
    question.SetActive(true);
  };
  parts.okButtonTransform = Closes(AddButton(dialog, "OK"), popup).OnClicked(rewind).Frame();
  return page;
}

void BuildRateUs(SceneObject& object) {
  RectOf(object).Hidden();
  auto& popup = object.Add<UIRateUsPopup>();
  // Made before the feedback page, whose OK button needs it to switch back.
  SceneObject& question = AddNode(object, "Question").Object();
  SceneObject& feedback = AddFeedbackPage(object, question);

  auto& parts = question.Add<UIRateUsPopupAnimations>();
  LayoutGroup& dialog = AddDialog(question, "Having fun?");
  parts.iconTransform = AddImage(dialog, kStarsPicture, {760, 230}).Frame();
  AddLabel(dialog, "A rating in the store helps us a lot.");
  LayoutGroup& answers = AddRow(dialog);
  Button& no = AddButton(answers, "Not really", kSlate).Sized(kSmallButtonSize);
  // A refusal hides only the question. The popup itself must stay active, because the feedback
  // page is its child and is shown next.
  Closes(no, question).OnClicked({&popup, &UIRateUsPopup::OnRateUsRejected});
  parts.noButtonTransform = no.OnClicked([&feedback] { feedback.SetActive(true); }).Frame();
  Button& yes = AddButton(answers, "Rate us", kGreen, "star").Sized(kSmallButtonSize);
  // Accepting hides the whole popup and leaves the question active inside it, ready for the next
  // opening.
  parts.yesButtonTransform =
      Closes(yes, object).OnClicked({&popup, &UIRateUsPopup::OnRateUsAccepted}).Frame();
}

}  // namespace

void RegisterPopups() {
  RegisterPicture(kStarsPicture, PaintStars);
  Scene().RegisterTemplate(kPopup, BuildPopup);
  Scene().RegisterTemplate(kRateUs, BuildRateUs);
}

}  // namespace kesto::UITemplates
