/*
 * Puts the cutting game together from templates, an animated axe and a few objects that refer to
 * each other. RegisterCutterTemplates files the zones and the effect under names, and
 * BuildCutterScene gives the spawner and the cutter those same names. The axe's animation calls
 * back into CutController through the hooks on its states, which ties the picture of the blow to
 * the cut.
 */
#include "example/cutter/cutter_scene.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_graph.h"
#include "example/cutter/cut_controller.h"
#include "example/cutter/cutter_game_controller.h"
#include "example/cutter/cutter_hud.h"
#include "example/cutter/level_spawner.h"
#include "example/cutter/looks/meadow.h"
#include "example/cutter/looks/weapons.h"
#include "example/cutter/looks/zone_looks.h"
#include "example/cutter/weapon_holder.h"

namespace kesto::example {
namespace {

constexpr char kWhiteZone[] = "cutter/White Zone", kColorZone[] = "cutter/Color Zone",
               kCutEffect[] = "cutter/Cut Effect";

void RegisterZone(const char* name, CutZone::ZoneType type, void (*dress)(SceneObject&)) {
  // The recipe outlives this call, so it holds the type and the dressing function by value.
  Scene().RegisterTemplate(name, [type, dress](SceneObject& zone) {
    zone.Add<CutZone>(type);
    zone.Add<ZoneMovement>();
    zone.Add<BoxCollider>(Vec3(kZoneWidth, 2, kZoneDepth), kDown);
    dress(zone);
  });
}

Animator& BuildAxe() {
  SceneObject& shoulder = Scene().Create("Axe").SetPosition(kShoulder);
  AddArm(shoulder);
  shoulder.AddChild("Hand", kHand).Add<WeaponHolder>(kStarterWeapon);

  // Static, so that the poses, which the animator keeps after this function returns, can use them
  // without a capture.
  static constexpr float kRaised = -8, kLanded = 98;
  const auto lean = [&shoulder](float degrees) { shoulder.SetLocalEuler({0, 0, degrees}); };
  // Sways between -11 and -5 degrees and is back at -8 at both ends of the clip, so the loop has
  // no seam and takes over smoothly from the lift.
  const auto sway = [lean](float t) { lean(kRaised + 3 * std::sin(glm::two_pi<float>() * t)); };
  // Speeds up as it falls: halfway through the time only a quarter of the arc is done, at 18.5
  // degrees.
  const auto strike = [lean](float t) { lean(Lerp(kRaised, kLanded, Eased(Ease::InQuad, t))); };
  const auto lift = [lean](float t) { lean(Lerp(kLanded, kRaised, Eased(Ease::InOutQuad, t))); };
  auto& axe = shoulder.Add<Animator>();
  axe.AddParameter(CutController::kCutTrigger, Animator::ParameterKind::Trigger);
  axe.AddState({.name = "Idle", .seconds = 2, .loops = true, .pose = sway});
  axe.AddState(OnCutMoment({.name = "Cut", .seconds = kBlowSeconds, .pose = strike}));
  axe.AddState(OnRestoreMoment({.name = "Restore", .seconds = 0.25f, .pose = lift}));
  // The trigger leads out of Idle alone; the other two steps follow by themselves, so a full swing
  // takes 0.35 seconds.
  axe.AddTransition({.from = "Idle", .to = "Cut", .parameter = CutController::kCutTrigger});
  axe.AddTransition({.from = "Cut", .to = "Restore", .afterClip = true});
  axe.AddTransition({.from = "Restore", .to = "Idle", .afterClip = true});
  return axe;
}

}  // namespace

void RegisterCutterTemplates() {
  RegisterZone(kWhiteZone, CutZone::ZoneType::WHITE, DressAsMarble);
  RegisterZone(kColorZone, CutZone::ZoneType::COLOR, DressAsJelly);
  Scene().RegisterTemplate(kCutEffect, BuildSplash);
  RegisterWeapons();
}

void BuildCutterScene() {
  BuildMeadow();
  BuildCutterHud();

  auto& spawner = Scene().Create("Level Spawner").Add<LevelSpawner>();
  spawner.whiteZoneTemplate = kWhiteZone;
  spawner.colorZoneTemplate = kColorZone;

  auto& line = Scene().Create("Cut Line").Add<LineRenderer>();
  line.from = kLineFrom;
  line.to = kLineTo;
  line.width = 0.14f;
  // Goes on the line's own object, since CutController looks for its LineRenderer there.
  auto& cutter = line.Object().Add<CutController>();
  cutter.axe = BuildAxe();
  cutter.destroyEffectTemplate = kCutEffect;

  // Last, so that the tap that starts a level does not also swing the axe.
  Scene().Create("Cutter Game").Add<CutterGameController>();
}

}  // namespace kesto::example
