/*
 * Turns the command line into Options and refuses unusable input with a ConfigError. The option
 * parser fills most fields directly, but the size and the seed arrive as text and are checked only
 * after parsing, by ReadSize and ReadSeed. The data directory comes last, from the environment, if
 * none was given.
 */
#include "app/options.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/base/text.h"

namespace kesto {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

// A side that is not a number becomes 0, which is below the smallest side, so the range check
// refuses it as well: "540xabc" gives 540 and 0. The count of parts is checked too, because a lone
// "540" would be both front and back and pass as 540 by 540.
void ReadSize(const std::string& text, AppConfig& config) {
  const std::vector<std::string> sides = Split(text, 'x');
  config.width = ParseInt(sides.front()).value_or(0);
  config.height = ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(config.width, config.height) < kSmallestSide ||
      std::max(config.width, config.height) > kLargestSide) {
    throw ConfigError(fmt::format("--size: \"{}\" is not WIDTHxHEIGHT with sides from {} to {}", text,
                                  kSmallestSide, kLargestSide));
  }
}

// Plain decimal digits: the option parser alone would also take "-1", "010" as eight, and a number too large.
uint64_t ReadSeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that it cannot use, so "12a" gives 12 with `stop`
  // short of `end`. A number beyond 64 bits is reported through `error` instead.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || stop != end) {
    throw ConfigError(fmt::format("--seed: \"{}\" is not a whole number from 0 to {}", text, UINT64_MAX));
  }
  return seed;
}

// An empty variable counts as unset. With only HOME=/home/me, the game's directory is
// /home/me/.local/share/tow-puzzle.
std::filesystem::path DefaultDataDir(const std::string& name) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / name;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share" / name;
  throw ConfigError("--data-dir is needed, as neither XDG_DATA_HOME nor HOME is set");
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
  const bool isGame = program == Program::TowPuzzle;
  Options options;
  std::string size = "540x960";
  // Stays empty when the option is not given, so that the seed AppConfig starts with is kept.
  std::optional<std::string> seed;

  // The parser's name is also the last part of the default data directory, so changing it would
  // make the program look for its stored data elsewhere.
  CLI::App parser(
      isGame ? "Tow Puzzle: load the cars onto the truck." : "The Kesto SDK's example game and screens.",
      isGame ? "tow-puzzle" : "kesto-example");
  parser.add_option("--data-dir", options.app.dataDir, "Where everything is stored")->option_text("DIR");
  parser.add_option("--size", size, "Window size (default 540x960)")->option_text("WxH");
  parser.add_option("--seed", seed, "Seed of the random generator")->option_text("N");
  parser.add_option("--script", options.script, "Play a script, then quit")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  parser.add_flag("--headless", options.app.headless,
                  "No window; run on a virtual clock, as fast as possible");
  parser.add_option("--backend", options.backend, "Use this backend, with the key in KESTO_API_KEY")
      ->option_text("HOST[:PORT]");
  parser.add_option("--backend-ca", options.backendCa, "Certificates to verify the backend with")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  parser.add_option("--remote-config", options.remoteConfig, "A JSON object of remote-configuration values")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  parser.add_flag("--debug-panel", options.debugPanel, "Have the backend stand-in enable the debug panel");
  // Each program knows only its own options: --scene given to the game is an unknown option and
  // ends as a ConfigError.
  if (isGame) {
    parser.add_flag("--creative", options.creative, "The creative build: no ads, everything unlocked");
  } else {
    parser.add_option("--scene", options.scene, "Which scene to open")
        ->check(CLI::IsMember({"cutter", "screens"}))
        ->option_text("cutter|screens");
    options.app.assetOverlay = "example";
  }

  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a kind of ParseError, so it has to be caught first, or asking for help
    // would be reported as a bad option.
    std::fputs(parser.help().c_str(), stdout);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw ConfigError(error.what());
  }
  ReadSize(size, options.app);
  if (seed) options.app.seed = ReadSeed(*seed);
  // Worked out only when needed, since DefaultDataDir throws if the environment names no place.
  if (options.app.dataDir.empty()) options.app.dataDir = DefaultDataDir(parser.get_name());
  return options;
}

}  // namespace kesto
