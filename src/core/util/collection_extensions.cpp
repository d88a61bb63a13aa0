#include "core/util/collection_extensions.h"

#include <chrono>
#include <optional>

#include "engine/base/run_local.h"
#include "engine/runtime/application.h"

namespace kesto::KestoCollectionExtensions {
namespace {

// Sets the stream apart from the run's two, which start from the seed itself.
constexpr uint64_t kShuffleStream = 0x53687566666c6573;

RunLocal<std::optional<Random>> shuffleRandom;

uint64_t ShuffleSeed() {
  if (const std::optional<uint64_t> seed = App().Config().seed) return Random(*seed ^ kShuffleStream).Next();
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Random& ShuffleRandom() {
  std::optional<Random>& random = *shuffleRandom;
  if (!random) random.emplace(ShuffleSeed());
  return *random;
}

}  // namespace kesto::KestoCollectionExtensions
