/*
 * Starts GoogleMock, installs the log guard, then runs all tests.
 */
#include <gmock/gmock.h>

#include "support/log_guard.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  kesto::test::GuardTestLogs();
  return RUN_ALL_TESTS();
}
