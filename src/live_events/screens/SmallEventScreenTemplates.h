// The small events' map views built in code and registered under their own paths (left as they are when a
// template is already registered there): the super ball's HUD button, at the path its HUD-button module names,
// from which the map's row of event buttons makes it.
#pragma once

namespace tilvane::live_events {

inline constexpr const char* SuperBallButtonPath = "UI/LiveEvents/SuperBall/hudButton";

void RegisterSmallEventScreenTemplates();

}  // namespace tilvane::live_events
