// The driver's staging of the races, the instant showdown and the prize in box for scripts and screenshots:
// "race" (a race under way with four rivals), "instantShowDown" (a duel under way), "prizeInBox" (the event's
// phase, and a free round due unless `free` is false); `state.eventViews` shows the open prize-in-box or
// instant-showdown popup (RaceViewState's sibling).
#pragma once
#include <functional>

#include <nlohmann/json.hpp>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddPrizeInBoxCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root);
// The open prize-in-box or instant-showdown popup, or null.
nlohmann::json SmallEventViewState();

}  // namespace tilvane::driver
