#pragma once

#include <memory>
#include <string>

#include "engine/runtime/worker.h"
#include "engine/storage/json.h"

namespace spdlog {
class logger;
}

namespace kesto {

// What a stand-in was asked to do: services/NAME.jsonl in the data folder, rotated, one call to a line as
// {"time": unix ms, "call": "...", ...arguments}. Never hand it a secret.
class Journal {
 public:
  explicit Journal(const std::string& name);

  // From any thread. The line is written in the background. `arguments` is an object.
  void Record(std::string call, Json arguments);
  void Record(std::string call);
  // For a service that never answers its caller: a call that it does not take is marked "refused": true.
  void RecordOrRefuse(bool accepted, std::string call, Json arguments);
  // Blocks until everything recorded is in the file.
  void Flush() { _writer.Drain(); }

 private:
  std::shared_ptr<spdlog::logger> _file;
  Worker _writer;
};

}  // namespace kesto
