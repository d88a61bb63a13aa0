#pragma once

#include <string_view>

namespace kesto::test {

// Every test fails when it logs an error, an assertion or an exception that it did not say it expects.
// Lets the running test log such lines when they contain `part`; the allowance ends with the test.
// Any thread may call it.
void AllowErrors(std::string_view part);

// Installs the check for every test of this executable; the test main calls it once.
void GuardTestLogs();

// The log forgets its listeners when a run ends, so every run that starts calls this to be checked too.
void GuardThisRun();

}  // namespace kesto::test
