// The lava quest's popup, its rules, its competitor figure and its HUD button, built in code and
// registered under their paths (left as they are when a template is already registered there). The paths
// are the ones the event's popup, info-popup and HUD-button modules name.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

inline constexpr const char* LavaQuestPopupPath = "UI/LiveEvents/LavaQuest/popup";
inline constexpr const char* LavaQuestInfoPopupPath = "UI/LiveEvents/LavaQuest/infoPopup";
inline constexpr const char* LavaQuestHudButtonPath = "UI/LiveEvents/LavaQuest/hudButton";
// The platforms the popup lays out: the start and one per level of the longest match it shows.
inline constexpr int LavaQuestPlatformCount = 8;

void RegisterLavaQuestScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
