/*
 * Registers the economy's screen templates and adds the installers of its game mod, UI and
 * economics modules, each with the asset that holds its settings.
 */
#include "app/sdk/sdk_composition.h"
#include "economy/catalogue/game_mod_manager.h"
#include "economy/economics/game_economics_manager.h"
#include "economy/templates/screen_templates.h"
#include "economy/ui/ui_manager.h"

namespace kesto {

void ComposeEconomy(SdkParts& sdk) {
  UITemplates::Register();
  sdk.modules.Add<GameModSettingsInstaller>("settings/modules/game_mod");
  sdk.modules.Add<UISettingsInstaller>("settings/modules/ui");
  sdk.modules.Add<GameEconomicsSettingsInstaller>("settings/modules/game_economics");
}

}  // namespace kesto
