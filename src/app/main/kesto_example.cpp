/*
 * Starts the example program by handing RunProgram its kind and its composition.
 */
#include "app/program.h"

int main(int argc, char** argv) {
  return kesto::RunProgram(kesto::Program::Example, kesto::ComposeExample, argc, argv);
}
