#include "services/journal.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/logger.h>

#include "engine/base/room_keeping_file_sink.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"

namespace kesto {
namespace {

constexpr size_t kMaxFileBytes = 16 << 20;
constexpr size_t kOldFilesKept = 1;

// A run that was killed may have left half a line, which would spoil the next one too.
void DropUnfinishedLine(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  std::streamoff end = stream.tellg();
  if (end <= 0) return;
  while (end > 0 && stream.seekg(end - 1).get() != '\n') --end;
  std::error_code ignored;
  std::filesystem::resize_file(file, end, ignored);
}

}  // namespace

Journal::Journal(const std::string& name) {
  const std::filesystem::path file = App().DataDir() / "services" / (name + ".jsonl");
  DropUnfinishedLine(file);
  _file = std::make_shared<spdlog::logger>(
      name, std::make_shared<RoomKeepingFileSink>(file, kMaxFileBytes, kOldFilesKept));
  _file->set_pattern("%v");
  _file->flush_on(spdlog::level::info);
}

void Journal::Record(std::string call, Json arguments) {
  _writer.Post([this, time = Time().UnixMs(), call = std::move(call), arguments = std::move(arguments)] {
    Json line = {{"time", time}, {"call", call}};
    if (arguments.is_object()) line.update(arguments);
    _file->info(ToJson(line));
  });
}

void Journal::Record(std::string call) { Record(std::move(call), Json()); }

void Journal::RecordOrRefuse(bool accepted, std::string call, Json arguments) {
  if (!accepted) arguments["refused"] = true;
  Record(std::move(call), std::move(arguments));
}

}  // namespace kesto
