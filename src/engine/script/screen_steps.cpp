/*
 * Builds the script steps that act on the screen or watch it, and registers them with the player.
 * A step's begin function returns a closure that the player calls once a frame until it answers
 * true. Input steps come down to Send, which feeds events to the input system frame by frame;
 * steps aimed at a text or an object first poll for a point and then pass it to Tap. Screenshot
 * and stats finish their work as they begin.
 */
#include "engine/script/screen_steps.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_graph.h"
#include "engine/script/script_player.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/hit_test.h"

namespace kesto {
namespace {

using Kind = InputEvent::Kind;

// One event to a frame. Done in the frame after the last, when the game has answered it.
StepProgress Send(std::vector<InputEvent> events) {
  // A tap pushes its press on the first call and its release on the second, and answers true on
  // the third.
  return [events = std::move(events), next = size_t{0}]() mutable {
    if (next == events.size()) return true;
    Input().Push(events[next++]);
    return false;
  };
}

StepProgress Tap(Vec2 point) { return Send({{Kind::Press, point}, {Kind::Release, point}}); }

StepProgress Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 8;
  std::vector<InputEvent> events{{Kind::Press, from}};
  // The moves go in eighths of the way, the last at `to`, so the pointer has arrived before the
  // release. With press and release that makes ten events, and so ten frames.
  for (int i = 1; i <= kMoves; ++i) events.push_back({Kind::Move, Lerp(from, to, float(i) / kMoves)});
  events.push_back({Kind::Release, to});
  return Send(std::move(events));
}

StepProgress TapWhenFound(std::function<std::optional<Vec2>()> find) {
  return [find = std::move(find), tap = StepProgress()]() mutable {
    // Once a point is found the search stops, so press and release land on the same spot even if
    // the target moves. The press goes out in that same frame.
    if (const auto point = tap ? std::nullopt : find()) tap = Tap(*point);
    return tap && tap();
  };
}

Vec2 PointAt(const StepArguments& arguments, size_t first) {
  const Vec2 fraction(arguments.Number(first), arguments.Number(first + 1));
  // A fraction of 1 would fall just past the last pixel, so the point is held half a pixel inside:
  // on a width of 800, 0.5 gives 400 and 1 gives 799.5.
  return glm::min(fraction * Screen().Size(), Screen().Size() - 0.5f);
}

std::optional<Vec2> TapPointInWorld(const SceneObject& object) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec2 point = camera->WorldToScreen(object.Position());
  const Ray ray = camera->ScreenToRay(point);
  // A point behind the camera can still project into the screen's box, so the object must also lie
  // forward along the ray.
  const bool inView = ui::Box{Vec2(0), Screen().Size()}.Contains(point) &&
                      glm::dot(object.Position() - ray.origin, ray.direction) >= 0;
  return inView && !ui::HitTest(point) ? std::optional(point) : std::nullopt;
}

// Of the first active object of that name that can be tapped.
std::optional<Vec2> TapPointAmong(const std::vector<SceneObject*>& objects, const std::string& name) {
  for (const SceneObject* object : objects) {
    // An inactive object rules out its children too, as they are searched further down.
    if (!object->IsActive()) continue;
    std::optional<Vec2> point;
    if (object->name == name)
      point = object->GetInParents<ui::Canvas>() ? ui::TapPointOf(*object) : TapPointInWorld(*object);
    // A namesake that cannot be tapped does not end the search: its children come next, then its
    // siblings.
    if (!point) point = TapPointAmong(object->Children(), name);
    if (point) return point;
  }
  return std::nullopt;
}

std::vector<Vec2> TapPointsOfColliders() {
  std::vector<Vec2> points;
  for (const Collider* collider : Scene().FindAll<Collider>()) {
    if (const auto point = TapPointInWorld(collider->Object())) points.push_back(*point);
  }
  return points;
}

// A step whose number, of any size, picks one of the points on offer just now. It passes when there are none.
StepKind TappingAnyOf(std::vector<Vec2> (*offer)()) {
  return {"n", [offer](const StepArguments& arguments) {
            const std::vector<Vec2> points = offer();
            if (points.empty()) return StepProgress();
            // With 5 points, 7, -7 and 12.9 all pick index 2. Parse has already refused a number
            // that is not finite, whose remainder could not be cast to an index.
            return Tap(points[static_cast<size_t>(std::fmod(std::abs(arguments.Number(0)), points.size()))]);
          }};
}

// Taps the first text whenever it is offered, until the second can be seen.
StepProgress TapTextUntil(const StepArguments& arguments) {
  return [arguments, tap = StepProgress()]() mutable {
    // A tap under way is finished first, so the second text appearing between press and release
    // cannot leave the press without its release.
    if (tap && !tap()) return false;
    if (ui::IsTextVisible(arguments.Text(1))) return true;
    const auto point = ui::TapPointOfText(arguments.Text(0));
    tap = point ? Tap(*point) : StepProgress();
    return false;
  };
}

StepProgress PressKey(const StepArguments& arguments) {
  const std::string name = CanonicalKeyName(arguments.Text(0));
  if (name.empty()) throw StepFailure("no key has that name");
  return Send({{.kind = Kind::Key, .text = name}});
}

StepProgress Type(const StepArguments& arguments) {
  if (!ui::TextField::Focused()) throw StepFailure("no text field is focused");
  return Send({{.kind = Kind::Text, .text = arguments.Text(0)}});
}

// A step that writes the file it names.
StepKind Writing(std::function<void(const std::string&)> write) {
  return {"t", [write = std::move(write)](const StepArguments& arguments) {
            write(arguments.Text(0));
            return StepProgress();
          }};
}

class FrameStats : public Referable {
 public:
  FrameStats() { App().FrameMeasured.Add(this, &FrameStats::Record); }

  std::string TakeReport() {
    return fmt::format("{{\"update_ms\": {}, \"frame_ms\": {}}}\n", Percentiles(std::exchange(_updateMs, {})),
                       Percentiles(std::exchange(_frameMs, {})));
  }

 private:
  void Record(double updateMs, double frameMs) {
    _updateMs.push_back(updateMs);
    _frameMs.push_back(frameMs);
  }

  static std::string Percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto rank = [&](size_t percent) {
      // Nearest rank, rounded up and made zero-based: of 10 samples, p50 is index (500 + 99) / 100
      // - 1 = 4 and p99 is index 9, the largest.
      return samples.empty() ? 0 : samples[(samples.size() * percent + 99) / 100 - 1];
    };
    return fmt::format("{{\"p50\": {:.4f}, \"p99\": {:.4f}}}", rank(50), rank(99));
  }

  std::vector<double> _updateMs, _frameMs;
};

}  // namespace

void AddScreenSteps(ScriptPlayer& player) {
  using Arguments = const StepArguments&;
  player.AddStep("tap", {"ff", [](Arguments a) { return Tap(PointAt(a, 0)); }});
  player.AddStep("drag", {"ffff", [](Arguments a) { return Drag(PointAt(a, 0), PointAt(a, 2)); }});
  player.AddStep("wheel", {"ffn", [](Arguments a) {
                             return Send({{Kind::Wheel, PointAt(a, 0), static_cast<float>(a.Number(2))}});
                           }});
  player.AddStep("tap-text", {"t", [](Arguments a) {
                                return TapWhenFound([text = a.Text(0)] { return ui::TapPointOfText(text); });
                              }});
  player.AddStep("tap-object",
                 {"t", [](Arguments a) {
                    return TapWhenFound([name = a.Text(0)] { return TapPointAmong(Scene().Roots(), name); });
                  }});
  player.AddStep("tap-text-until", {"tt", TapTextUntil});
  player.AddStep("tap-any-control", TappingAnyOf(ui::TapPointsOfControls));
  player.AddStep("tap-any-collider", TappingAnyOf(TapPointsOfColliders));
  player.AddStep("wait-text", {"t", [](Arguments a) {
                                 return StepProgress([text = a.Text(0)] { return ui::IsTextVisible(text); });
                               }});
  player.AddStep("wait-object",
                 {"t", [](Arguments a) {
                    return StepProgress([name = a.Text(0)] { return Scene().FindByName(name) != nullptr; });
                  }});
  player.AddStep("key", {"t", PressKey});
  player.AddStep("type", {"t", Type});
  player.AddStep("screenshot", Writing([](const std::string& file) { Screen().SaveScreenshot(file); }));
  // The step's function may be copied; the shared pointer lets the copies use one collector, which
  // records from registration on.
  player.AddStep("stats", Writing([stats = std::make_shared<FrameStats>()](const std::string& file) {
                   WriteFileAtomically(std::filesystem::absolute(file), stats->TakeReport());
                 }));
}

}  // namespace kesto
