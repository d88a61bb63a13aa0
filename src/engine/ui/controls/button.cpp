#include "engine/ui/controls/button.h"

#include "engine/ui/theme.h"

namespace kesto::ui {

Button& Button::Colored(Color color) {
  const Color edge = EdgeOf(color);
  if (face) face->Shaded(color.Lighter(kGloss), color).outline.color = color.Darker(kLipDarkness);
  if (label) label->SetStyle(label->Style().WithEdge(edge));
  if (icon) icon->outline.color = icon->shadow.color = edge;
  return *this;
}

void Button::OnLayout(Placement& placement) {
  if (!fitParts || (placement.size == _fittedSize && (!label || label->Text() == _fittedText))) return;
  _fittedSize = placement.size;
  if (label) _fittedText = label->Text();
  fitParts(*this, placement.size);
}

}  // namespace kesto::ui
