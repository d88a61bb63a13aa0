#pragma once

namespace kesto::tow {

class CustomizationManager;

// Of its pages, cells and models. Once in a run, after the cars' own.
void RegisterCustomizationTemplates();
// Adds the screen, closed, to the game scene.
CustomizationManager& BuildCustomizationScreen();

}  // namespace kesto::tow
