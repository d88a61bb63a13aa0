#include "platform/console.h"

#include <iostream>

#include "support/world.h"

namespace kesto {
namespace {

TEST(Console, ReachesTheLogInWholeLinesOnlyWhileRedirected) {
  const std::streambuf* terminal = std::cout.rdbuf();
  test::World world;
  Console::WriteLine("unheard");
  ConsoleRedirector::Redirect();
  ConsoleRedirector::Redirect();
  std::cerr << "two " << 2;
  std::cout << " parts" << std::endl;
  Console::WriteLine("one {}", "line");
  world.Quit();

  EXPECT_EQ(world.LogCount("[CONSOLE] "), 2);
  EXPECT_TRUE(world.Logged("[CONSOLE] two 2 parts\n"));
  EXPECT_TRUE(world.Logged("[CONSOLE] one line\n"));
  EXPECT_EQ(std::cout.rdbuf(), terminal);
}

}  // namespace
}  // namespace kesto
