#include "engine/storage/files.h"

#include <csignal>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/world.h"

namespace kesto {
namespace {

// In a child whose files may not grow past 4 KiB, as on a disk with that much room left.
TEST(Files, AWriteThatFindsNoRoomKeepsTheOldContentAndGivesTheRoomBack) {
  const test::TempDir folder;
  const std::filesystem::path file = folder.Path() / "save";
  WriteFileAtomically(file, "old");
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &room);
    try {
      WriteFileAtomically(file, std::string(10'000, 'n'));
    } catch (const std::system_error&) {
      _exit(0);
    }
    _exit(1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the failure must be reported";
  EXPECT_EQ(ReadFile(file), "old");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"save"});
}

}  // namespace
}  // namespace kesto
