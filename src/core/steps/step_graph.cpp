/*
 * Builds the start-up graph from an asset and rejects one that could not run as written. Reading
 * takes two passes: the first creates and names the steps, the second reads their fields and turns
 * dependency names into pointers. A walk from the root then finds cycles and collects what it
 * reaches, and a step left over is an error. The map owns the steps, while dependencies are plain
 * pointers into it.
 */
#include "core/steps/step_graph.h"

#include <algorithm>
#include <set>

#include "engine/base/text.h"
#include "engine/runtime/container.h"
#include "engine/storage/assets.h"

namespace kesto {
namespace {

using Step = SDKInitializationStep;

struct StepEntry {
  Step& step;

  void Describe(Fields& fields) {
    std::string kind;
    // Read into a local and dropped, since Create has already chosen the class by it.
    fields("kind", kind);
    fields("dependencies", step.dependencies);
    step.Describe(fields);
  }
};

// Adds every step under `step` to `reached`. `path` holds the names of the steps above it.
void Walk(const JsonSource& source, const Step& step, std::vector<std::string> path,
          std::set<const Step*>& reached) {
  // With the path Main, A, B and the step A again, earlier is 1 and the message shows A -> B -> A.
  const auto earlier = std::ranges::find(path, step.name) - path.begin();
  const bool closesCycle = earlier != std::ssize(path);
  path.push_back(step.name);
  if (closesCycle) {
    source.Fail("holds a cycle of steps: " + Join({path.begin() + earlier, path.end()}, " -> "));
  }
  // Must follow the cycle test: a step that closes a cycle is already in the set, and returning
  // first would hide it. A step shared by two branches is walked once.
  if (!reached.insert(&step).second) return;
  for (const Step* dependency : step.dependencies) Walk(source, *dependency, path, reached);
}

}  // namespace

void StepGraph::Load(std::string_view asset) { LoadAsset(asset, *this); }

SDKInitializationStep* StepGraph::Find(std::string_view name) const {
  const auto found = _steps.find(name);
  return found == _steps.end() ? nullptr : found->second.get();
}

std::unique_ptr<SDKInitializationStep> StepGraph::Create(const JsonSource& entry) const {
  std::string kind;
  Fields fields(entry);
  fields("kind", kind);
  if (kind.empty()) return std::make_unique<Step>();
  fields.Check(_kinds.contains(kind), "kind", "has the unknown value \"" + kind + "\"");
  return _kinds.at(kind)();
}

void ReadJson(const JsonSource& source, StepGraph& graph) {
  // A step names others, so all of them are made before any is read.
  source.ForEachMember([&](const std::string& name, const JsonSource& entry) {
    (graph._steps[name] = graph.Create(entry))->name = name;
  });
  source.ForEachMember([&](const std::string& name, const JsonSource& entry) {
    // Find cannot give null here, because the first pass made a step for every member name.
    StepEntry step{*graph.Find(name)};
    ReadJson(entry, step);
  });

  // Checked before the walk, which dereferences the root.
  if (!graph.Root()) source.Fail(std::string("lacks the root step \"") + StepGraph::kRootName + "\"");
  std::set<const Step*> reached;
  Walk(source, *graph.Root(), {}, reached);
  for (const auto& [name, step] : graph._steps) {
    if (!reached.contains(step.get())) {
      source.Fail("holds the step \"" + name + "\", which the root never runs");
    }
  }
}

void ReadJson(const JsonSource& source, SDKInitializationStep*& step) {
  std::string name;
  ReadJson(source, name);
  // Names are looked up in the graph bound as a service, so that must be the graph being loaded.
  step = Service<StepGraph>().Find(name);
  if (!step) source.Fail("names the unknown step \"" + name + "\"");
}

void WriteJson(Json& target, SDKInitializationStep* step) {
  if (step) WriteJson(target, step->name);
}

}  // namespace kesto
