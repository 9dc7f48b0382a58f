// The scripted driver's view of the events against simulated rivals: `state` gains "rivalEvents" with the
// knight race and the space race (each race's phase, saved status, score, cached wins, rank and its bots'
// scores), the lava quest (event state, quest state, level and players left) and the instant showdown
// (phase, duel mode, both scores and the match's remaining seconds); null before the game's root is up.
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddRivalEventsState(ScriptDriver& driver, std::function<di::DiContainer*()> root);

}  // namespace tilvane::driver
