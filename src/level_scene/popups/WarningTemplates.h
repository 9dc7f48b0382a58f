// The live-event warning cards of the level scene: the single-event cards, the combined card and its
// line, registered under the paths the interface's prefab table names, and their view factories bound under
// the event kinds' names ("SeasonPass", "RewardPass", "InstantShowDown", "NewMission", "SuperBall", "Parrot",
// "LuckyBet", "RocketCannon", "MedalRace", "Cat") and "Multiple". It also binds the core game's live events
// (CoreGameLiveEventsManager) with these views.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::di {
class DiContainer;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::level {

void RegisterWarningTemplates(const app::UIPrefabs& prefabs);
// Binds the six warnings, in their order, their cards' factories and the core game's live events; the cards
// go under `parent`.
void InstallWarnings(di::DiContainer& container, const app::UIPrefabs& prefabs, engine::Transform* parent);

}  // namespace tilvane::level
