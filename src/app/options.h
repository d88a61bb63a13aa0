#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/runtime/application.h"

namespace kesto {

enum class Program { TowPuzzle, Example };

// The command line. An empty text or path stands for an option that was not given.
struct Options {
  AppConfig app;
  std::filesystem::path script;
  std::string backend;  // HOST[:PORT]
  std::filesystem::path backendCa;
  std::filesystem::path remoteConfig;
  bool debugPanel = false;
  bool creative = false;
  std::string scene = "cutter";
};

// Nothing when help was asked for, and has been printed. Throws ConfigError.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace kesto
