// Runs the game from the command line: options, the loop, the window or headless, and the scripted driver.
#pragma once

namespace tilvane::driver {

// Returns the process's exit status: 0 on a clean end, 2 on bad options, 1 on a failure at start-up.
int RunGame(int argc, char** argv);

}  // namespace tilvane::driver
