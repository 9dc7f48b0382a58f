// The scripted driver's view of the settings popup: `state` gains "settings", null while no settings popup is
// open, else its open tab and its six tab buttons (name, path, whether shown and interactable); and
// "openedUrls", the links the game opened (headless runs record them instead of opening them); and
// "clipboard", the text last copied.
#pragma once

namespace tilvane::driver {

class ScriptDriver;

void AddSettingsCommands(ScriptDriver& driver);

}  // namespace tilvane::driver
