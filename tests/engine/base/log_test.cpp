/*
 * Sends error lines of sizes around and far above Log::kMaxLineBytes, through both Write and the
 * formatting Error, and compares the line a listener hears with the one in the log file. Lines
 * within the bound must come through unchanged; longer ones must be a prefix of the message and a
 * note of the bytes cut, and still be valid UTF-8.
 */
#include "engine/base/log.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

using test::World;

// The last line of the run's log file, without its time and type.
std::string LastLineOfTheFile(const World& world) {
  std::string text = ReadFile(world.DataDir() / "logs/game.log").value_or("");
  if (text.ends_with('\n')) text.pop_back();
  // With no earlier line break rfind gives npos, and npos + 1 wraps to 0, so the whole text is the
  // line.
  const std::string line = text.substr(text.rfind('\n') + 1);
  const size_t type = line.find("] ");
  return type == std::string::npos ? "" : line.substr(type + 2);
}

bool IsValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte in this place gives 0 and is refused.
    const size_t length = lead < 0x80       ? 1
                          : lead >> 5 == 6  ? 2
                          : lead >> 4 == 14 ? 3
                          : lead >> 3 == 30 ? 4
                                            : 0;
    if (length == 0 || at + length > text.size()) return false;
    for (size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

TEST(Log, ALineLongerThanTheBoundKeepsItsStartAndSaysHowMuchWasCut) {
  test::AllowErrors("[long]");
  constexpr size_t kBound = Log::kMaxLineBytes;
  struct Case {
    size_t bytes;
    std::string fill;
    bool formatted;
  };
  const Case cases[] = {{kBound - 1, "x", false}, {kBound, "x", true},          {kBound + 1, "x", false},
                        {kBound + 1, "x", true},  {kBound + 1, "\u00e9", true}, {3 << 20, "\u20ac", false},
                        {60 << 20, "x", true}};
  World world;
  std::string heard;
  const Listener<const std::string&, LogType> listen = [&](const std::string& line, LogType) {
    heard = line;
  };
  Log::MessageReceived().Add(listen);
  for (const auto& [bytes, fill, formatted] : cases) {
    const std::string head = "[long] ";
    std::string message = head;
    if (fill.size() == 1) message.append(bytes - head.size(), fill[0]);
    while (message.size() < bytes) message += fill;
    message.resize(bytes);  // A character may be cut here; the log must not make that worse.
    if (formatted) {
      // The format puts the head back in front, so both ways log the same text.
      Log::Error("[long] {}", std::string_view(message).substr(head.size()));
    } else {
      Log::Write(LogType::Error, message);
    }
    world.Step();
    const std::string written = LastLineOfTheFile(world);
    EXPECT_EQ(written, heard) << bytes;
    if (bytes <= kBound) {
      EXPECT_EQ(heard, message) << bytes;
      continue;
    }
    EXPECT_LE(heard.size(), kBound) << bytes;
    const size_t note = heard.rfind(" \u2026 (");
    ASSERT_NE(note, std::string::npos) << bytes;
    EXPECT_EQ(heard.substr(0, note), message.substr(0, note)) << bytes;
    // The count is of the message's bytes after the kept part, whatever the length of the note
    // itself: 1000 bytes kept of 1040 give 40.
    EXPECT_EQ(heard.substr(note), fmt::format(" \u2026 ({} bytes cut)", bytes - note)) << bytes;
    EXPECT_TRUE(IsValidUtf8(heard)) << bytes;
  }
  // The listener writes to heard, a local, so it must be gone before the test returns.
  Log::MessageReceived().Remove(listen);
}

}  // namespace
}  // namespace kesto
