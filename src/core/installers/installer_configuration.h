// Data for the tools that package the SDK. Nothing reads it at run time.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kesto {

struct KestoSDKInstallerSettings {
  // Asset identifiers that packaging leaves alone.
  std::vector<std::string> GuidsToBeKeptAsIs;
};

// What a project must not already hold when the SDK is installed into it. Names are case-sensitive.
struct InstallerConfiguration {
  std::vector<std::string> conflictingFolders, conflictingFiles;

  static InstallerConfiguration DefaultConfiguration() {
    return {{"Adjust", "MoPub", "PlayServicesResolver"}, {"installreferrer-1.0.aar"}};
  }

  bool IsConflictingFolder(std::string_view name) const {
    return std::ranges::count(conflictingFolders, name) > 0;
  }
  bool IsConflictingFile(std::string_view name) const {
    return std::ranges::count(conflictingFiles, name) > 0;
  }
};

}  // namespace kesto
