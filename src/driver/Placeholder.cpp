// Replaced by the game's start-up and scripted driver.
