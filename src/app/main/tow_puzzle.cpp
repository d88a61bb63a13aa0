/*
 * Starts the puzzle game by handing RunProgram its kind and its composition.
 */
#include "app/program.h"

int main(int argc, char** argv) {
  return kesto::RunProgram(kesto::Program::TowPuzzle, kesto::ComposeTowPuzzle, argc, argv);
}
