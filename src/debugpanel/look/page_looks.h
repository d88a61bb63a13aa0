// Each fills in the root object of a page.
#pragma once

namespace kesto {
class SceneObject;
}

namespace kesto::debugpanel {

void BuildProfilePage(SceneObject& root);
void BuildAdNetworksPage(SceneObject& root);
void BuildEventPage(SceneObject& root);
void BuildLogPage(SceneObject& root);
void BuildRemotePage(SceneObject& root);
void BuildMLPage(SceneObject& root);

}  // namespace kesto::debugpanel
