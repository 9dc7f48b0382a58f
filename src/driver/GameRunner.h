// Runs the game from the command line: options, the loop, the window or headless, and the scripted driver.
#pragma once

namespace tilvane::driver {

// Returns the process's exit status: 0 done, 1 a failure while running (an unwritable screenshot is one),
// 2 bad usage (bad options, a script file that cannot be opened), 3 the data folder is in use.
int RunGame(int argc, char** argv);

}  // namespace tilvane::driver
