#include "game/flow/ab_data_holder.h"

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/game_mod_module.h"
#include "engine/scene/scene_object.h"

namespace kesto::tow {

void ABDataHolder::OnWake() {
  Object().KeepAcrossScenes();
  IABTestingManager& remote = Sdk().ABTestingManager();
  if (remote.HasFloat("TweenDuration")) tweenDuration = remote.GetFloat("TweenDuration");
  excludedLevels = Sdk().GameModManager().GetExcludedLevels();
  remoteLevelID = Sdk().GameModManager().GetLevelSequence();
  if (remote.HasInt("SpecialOfferPeriod")) specialOfferPeriod = remote.GetInt("SpecialOfferPeriod");
  if (remote.HasInt("ReplyInterval")) replyInterval = remote.GetInt("ReplyInterval");
}

}  // namespace kesto::tow
