// The scripted driver's view of the team screens: the command {"cmd":"teamPanel","pre":"Join","post":"None"}
// opens the team panel as the map's team button does (tabs by name, "None" or absent for the defaults), and
// `state` gains "team": whether the player is in a team, the team's id, name and member count, the page
// the open panel shows (null without a panel) and the team popups open. Null while there is no map.
// {"cmd":"teamsTournament",...} runs, enters and fills a teams tournament on the device (TeamDriver.cpp).
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}
namespace tilvane::engine {
class Engine;
}

namespace tilvane::driver {

class ScriptDriver;

void AddTeamCommands(ScriptDriver& driver, engine::Engine& engine, std::function<di::Context*()> mapScene);

}  // namespace tilvane::driver
