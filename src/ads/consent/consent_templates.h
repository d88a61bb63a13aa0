#pragma once

namespace kesto {

// Registers the looks of the first-run popup and of the management popup, under the names that the UI
// module opens them by.
void RegisterConsentTemplates();

}  // namespace kesto
