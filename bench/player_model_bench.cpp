// Player modelling with a long history. Each runs with 1,000 and with 10,000 entries, in a player's usual
// mix and with all of them of the kind that costs that benchmark most.
#include <benchmark/benchmark.h>

#include "core/events/integration_events.h"
#include "core/modules/game_event_module.h"
#include "engine/storage/preferences.h"
#include "history/collection_container.h"
#include "playermodel/features/ml_features.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

// Percentages of the entries.
struct Mix {
  int levels = 0, sessions = 0, rewarded = 0, interstitials = 0, banners = 0;
};
constexpr Mix kUsual{25, 5, 5, 10, 55}, kLevels{.levels = 100}, kBanners{.banners = 100};

std::array<ICollectionContainer*, 5> Containers() {
  IMachineLearningManager& ml = Sdk().MLManager();
  return {&ml.LevelCollectionContainer(), &ml.SessionCollectionContainer(),
          &ml.RewardedAdCollectionContainer(), &ml.InterstitialAdCollectionContainer(),
          &ml.BannerAdCollectionContainer()};
}

void FillIn(CollectionEntry& entry, int index, int64_t start) {
  entry.GetDetail<TimeDetail>()->StartAt(start);
  entry.GetDetail<TimeDetail>()->StopAt(start + 40'000);
  if (auto* id = entry.GetDetail<IdentifierDetail>()) id->EntryID = index * 2 / 3;
  if (auto* level = entry.GetDetail<LevelDetail>())
    level->LevelState = index % 3 ? LevelState::Success : LevelState::Failed;
  if (auto* ad = entry.GetDetail<AdvertisementDetail>()) {
    ad->AdUnitID = ad->PlacementID = "0123456789abcdef0123456789abcdef";
    ad->NetworkName = "Marketplace";
    ad->Price = 0.0123f;
    ad->RequestedAt = ad->LoadSuccessAt = ad->TriggeredAt = ad->ImpressionAt = start;
    if (index % 10 != 0) ad->DismissedAt = start + 30'000;
  }
}

// Stores a hundred days of play and starts the SDK again on them.
void StartWithHistory(test::SdkWorld& world, const Mix& mix, int64_t entries) {
  constexpr int64_t kSpanMs = 100 * 86'400'000LL;
  world.RunUntilStarted();
  const int percentages[] = {mix.levels, mix.sessions, mix.rewarded, mix.interstitials, mix.banners};
  for (size_t kind = 0; kind < std::size(percentages); ++kind) {
    ICollectionContainer& container = *Containers()[kind];
    container.SetCollection({});
    const int64_t count = entries * percentages[kind] / 100;
    for (int i = 0; i < count; ++i) {
      CollectionEntry entry = container.CreateEntry();
      FillIn(entry, i, Time().UnixMs() - kSpanMs + kSpanMs * i / count);
      container.Collection().AddEntry(std::move(entry));
    }
    container.Save();
  }
  world.Restart();
  world.RunUntilStarted();
}

void LoadHistory(benchmark::State& state, Mix mix) {
  test::SdkWorld world;
  StartWithHistory(world, mix, state.range());
  for (auto _ : state) {
    for (ICollectionContainer* container : Containers()) container->Load();
  }
}

// A level's end through the integration API, with every listener of the SDK and the frame's hand-over to
// the preferences' writer. It is the dearer of the two reports, as it appends an entry.
void ReportLevelWithHistory(benchmark::State& state, Mix mix) {
  test::SdkWorld world;
  StartWithHistory(world, mix, state.range());
  IntegrationEvents& game = Sdk().GameEventManager().IntegrationEvents();
  for (auto _ : state) {
    state.PauseTiming();
    game.StartLevel(7, 0);
    world.Step(3);
    Prefs().Flush();
    state.ResumeTiming();

    game.FinishLevel(true, 7, 0, 1);
    Prefs().EndFrame();
  }
}

void AllPlayerFeatures(benchmark::State& state, Mix mix) {
  test::SdkWorld world;
  StartWithHistory(world, mix, state.range());
  const auto keys = EnumValues<HardcodedFeatureKeys>();
  for (auto _ : state) {
    for (const HardcodedFeatureKeys key : keys) benchmark::DoNotOptimize(MLFeaturesMVP::GetFeatureValue(key));
  }
}

// A fixed number of rounds, because each report makes the history longer.
void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(10'000)->Iterations(30)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(LoadHistory, usual, kUsual)->Apply(Sizes);
BENCHMARK_CAPTURE(LoadHistory, banners, kBanners)->Apply(Sizes);
BENCHMARK_CAPTURE(ReportLevelWithHistory, usual, kUsual)->Apply(Sizes);
BENCHMARK_CAPTURE(ReportLevelWithHistory, levels, kLevels)->Apply(Sizes);
BENCHMARK_CAPTURE(AllPlayerFeatures, usual, kUsual)->Apply(Sizes);
BENCHMARK_CAPTURE(AllPlayerFeatures, levels, kLevels)->Apply(Sizes);

}  // namespace
}  // namespace kesto
