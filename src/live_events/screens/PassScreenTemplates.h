// The pass events' screens at their view paths: both passes' main popups with their track, the step cards of
// each track, the checkpoints, the info pages, the purchase popups, the ready-rewards popups with their cards,
// and the activation and finish popups. Registered with the application's screens and again by a map scene
// made on its own.
#pragma once
#include <string>

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

void RegisterPassScreenTemplates(const app::UIPrefabs& prefabs);
// The golden ticket's card of the season pass (or of the reward pass) for the offer placements, under the
// template path a pass's placement names (the caller checks that it is inside the resource root).
void RegisterPassOfferCardTemplate(const std::string& path, bool rewardPass);

}  // namespace tilvane::live_events
