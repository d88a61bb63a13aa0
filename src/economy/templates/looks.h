// What the files of this folder share.
#pragma once

#include "economy/templates/screen_templates.h"

namespace kesto::UITemplates {

void RegisterShop();
void RegisterDailySpin();
void RegisterLevelEnd();
void RegisterPopups();

// Has the button hide the object.
ui::Button& Closes(ui::Button& button, SceneObject& object);

}  // namespace kesto::UITemplates
