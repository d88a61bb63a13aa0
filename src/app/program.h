#pragma once

#include "app/options.h"

namespace kesto {

class ScriptPlayer;

// Each binds its program's services, registers its scenes and templates, and loads its first scene.
void ComposeTowPuzzle(const Options& options);
void ComposeExample(const Options& options);

// Adds the kinds of step that a played script may use beyond the engine's.
void AddScriptSteps(ScriptPlayer& player);

// All of main. Answers the exit status: 0; 1 for a failed script step or a fatal error; 2 for bad options,
// settings or assets.
int RunProgram(Program program, void (*compose)(const Options&), int argc, const char* const* argv);

}  // namespace kesto
