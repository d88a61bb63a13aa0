#include "game/flow/ab_data_holder.h"

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/game_mod_module.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace kesto::tow {
namespace {

// No car is sent while a floor or the queue moves, so a move without end would lock the level.
float Playable(float seconds, float fallback) {
  constexpr float kLongestMove = 10;
  if (seconds <= kLongestMove) return seconds;
  Log::Warning("A TweenDuration of {} s cannot be played; using {} s.", seconds, fallback);
  return fallback;
}

}  // namespace

void ABDataHolder::OnWake() {
  Object().KeepAcrossScenes();
  IABTestingManager& remote = Sdk().ABTestingManager();
  if (remote.HasFloat("TweenDuration"))
    tweenDuration = Playable(remote.GetFloat("TweenDuration"), tweenDuration);
  excludedLevels = Sdk().GameModManager().GetExcludedLevels();
  remoteLevelID = Sdk().GameModManager().GetLevelSequence();
  if (remote.HasInt("SpecialOfferPeriod")) specialOfferPeriod = remote.GetInt("SpecialOfferPeriod");
  if (remote.HasInt("ReplyInterval")) replyInterval = remote.GetInt("ReplyInterval");
}

}  // namespace kesto::tow
