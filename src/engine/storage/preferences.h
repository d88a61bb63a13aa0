#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kesto {

// The player's stored key-value pairs. Reads come from memory. There is no "save": each frame's writes
// are committed as one transaction by a writer thread, so they are stored together or not at all.
// Any thread may read and write.
class Preferences {
 public:
  // A damaged file is moved aside with an error line. Throws FatalError when none can be made. An error line
  // also tells when the last run closed with values still waiting.
  explicit Preferences(const std::filesystem::path& file);
  // What is still waiting then is lost, and the next run is told.
  ~Preferences();

  // Each answers the fallback when the key is absent or holds another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool Has(std::string_view key) const;
  // In no particular order.
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
  void Delete(std::string_view key);
  void DeleteAll();

  // Keys that begin so hold records of what happened, such as a history or a cache, not what the player has.
  // On a nearly full disk they wait for room, and the rest is stored before and without them.
  void StoreLast(std::string prefix);

  // For a value that cannot be read: logs an error and moves it to the key plus ".corrupt".
  void KeepAside(std::string_view key, std::string_view problem);

  // The application calls the first after each frame and the second on pause and quit.
  void EndFrame();
  // Ends the frame and waits for the commit. False when it failed; it is then retried in the background.
  bool Flush();
  // The same for the run's last commit, at quit: the history takes the room that was kept for what the player
  // would earn next, as long as what the player has is stored first. When it fails, it leaves the loss mark.
  // The destructor does it, and so must a run that ends its process without destroying the preferences.
  bool FlushLast();
  // An empty file beside the preferences by which the next run tells of a loss: it takes no room even on a
  // full disk. A run ended by force, without its last commit, leaves it too.
  std::filesystem::path LossMark() const;
  // From now on each commit waits this much longer for the disk, as on a slow or busy one: for trying what
  // waits on it.
  void SlowDown(std::chrono::microseconds extra);
  // Why the last commit failed, while what it left is still waiting; empty once everything is stored.
  std::string Failure() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// The running application's preferences.
Preferences& Prefs();

}  // namespace kesto
