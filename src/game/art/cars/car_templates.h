#pragma once

namespace kesto::tow::art {

// For every car model, the templates "cars/NAME/body", "cars/NAME/wreck" and "cars/NAME/wheels".
void RegisterCarTemplates();

}  // namespace kesto::tow::art
