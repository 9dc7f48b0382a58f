/*
 * Hands the command line to RunGame and returns its result as the exit code.
 */
#include "driver/GameRunner.h"

int main(int argc, char** argv) { return tilvane::driver::RunGame(argc, argv); }
