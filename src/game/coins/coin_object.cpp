/*
 * Builds the wallet object and, as its child, the canvas with the counter and the coin animation.
 * The animation panel starts hidden; CoinUIManager activates it, which restarts the burst. From
 * then on each late update places the coins from the elapsed time alone, and the timing is tied to
 * CoinManager's arrival delay.
 */
#include "game/coins/coin_object.h"

#include "engine/animation/tween.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/builders.h"
#include "game/coins/coin_manager.h"
#include "game/coins/coin_ui_manager.h"

namespace kesto::tow {
namespace {

using namespace ui;

constexpr int kFlyingCoins = 12;

// Coins burst from the middle of the screen and stream into the counter, the last as the wallet grows.
class CoinFlight : public Behaviour {
 public:
  Ref<Rect> goal;

 private:
  void OnEnable() override { _began = Time().Now(); }

  void OnLateUpdate() override {
    constexpr float kBurstSeconds = 0.3f, kFlightSeconds = 0.35f, kGoldenAngle = 2.4f;
    const Rect& frame = RectOf(Object());
    const Vec2 end = frame.ScreenToLocal(goal->ScreenCenter()) - frame.Size() / 2.f;
    const auto age = static_cast<float>(Time().Now() - _began);
    const float burst = Eased(Ease::OutBack, Clamp01(age / kBurstSeconds));
    for (int i = 0; SceneObject * coin : Object().Children()) {
      const float place = static_cast<float>(++i) / kFlyingCoins, angle = i * kGoldenAngle;
      // Departures spread up to 0.9 - 0.35 = 0.55 s: coin 6 of 12 has place 0.5 and leaves at
      // 0.425 s, and the last leaves at 0.55 s and so lands at 0.9 s.
      const float departure = Lerp(kBurstSeconds, CoinManager::kArrivalSeconds - kFlightSeconds, place);
      const float flight = Eased(Ease::InQuad, Clamp01((age - departure) / kFlightSeconds));
      // The square root keeps the coins from crowding the middle: once the burst has settled, coin
      // 3 lies 140 units out and coin 12 lies 280.
      const Vec2 scattered = Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(place) * 280.f * burst;
      coin->SetLocalPosition({Lerp(scattered, end, flight), 0});
      // A coin that has arrived gets scale zero, so that none pile up on the counter.
      coin->SetLocalScale(Vec3(flight < 1 ? burst * Lerp(1.f, 0.85f, flight) : 0));
    }
  }

  double _began = 0;
};

}  // namespace

void BuildCoinObject() {
  SceneObject& wallet = Scene().Create("Coins");
  wallet.Add<CoinData>();
  wallet.Add<CoinManager>();

  SceneObject& view = wallet.AddChild("Coin Counter");
  view.Add<Canvas>(kCoinCounterOrder);
  auto& counter = AddCounter(view, "coin", "0").Width(340).At(kTopRight, {-kMargin, -kMargin - 20});
  SceneObject& animation = AddNode(view, "Coin Animation").Hidden().Object();
  animation.Add<CoinFlight>().goal = RectOf(*counter.Object().Children().front());
  for (int i = 0; i < kFlyingCoins; ++i) AddImage(animation, "coin", Vec2(140)).At(kCenter);

  auto& manager = view.Add<CoinUIManager>();
  manager.CoinText = counter.part;
  manager.coinAnimationPanel = animation;
}

}  // namespace kesto::tow
