// The testers' overlay. The SDK host instantiates it when the backend's login reply enables it.
#pragma once

namespace kesto::debugpanel {

inline constexpr char kPanelTemplate[] = "AdminPanelCanvas";

// Registers the panel and its pages. The asset "settings/debug_panel" lists the tabs.
void RegisterTemplates();

}  // namespace kesto::debugpanel
