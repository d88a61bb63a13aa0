#pragma once

#include "app/options.h"

namespace kesto {

// Each binds its program's services, registers its scenes and templates, and loads its first scene.
void ComposeTowPuzzle(const Options& options);
void ComposeExample(const Options& options);

// All of main. Answers the exit status: 0; 1 for a failed script step or a fatal error; 2 for bad options,
// settings or assets.
int RunProgram(Program program, void (*compose)(const Options&), int argc, const char* const* argv);

}  // namespace kesto
