// The templates of the live events' popups and of the ticket leaderboard's HUD button, built in code and
// registered under their prefab paths (left as they are when a template is already registered there).
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

// The path the ticket leaderboard's HUD-button module names.
inline constexpr const char* NLHudButtonPath = "UI/LiveEvents/NL/hudButton";
inline constexpr const char* SuperBallPopupPath = "UI/LiveEvents/SuperBall/popup";
inline constexpr const char* SuperBallDividerLinePath = "UI/LiveEvents/SuperBall/dividerLine";

void RegisterLiveEventScreenTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::live_events
