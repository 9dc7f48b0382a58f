// The lava quest's popup and its competitor figure, built in code and registered under their paths (left as
// they are when a template is already registered there). The popup's path is the one the event's popup
// module names.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

inline constexpr const char* LavaQuestPopupPath = "UI/LiveEvents/LavaQuest/popup";
// The platforms the popup lays out: the start and one per level of the longest match it shows.
inline constexpr int LavaQuestPlatformCount = 8;

void RegisterLavaQuestScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
