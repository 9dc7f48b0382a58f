// The lucky wheel's popup and grand-chest templates, built in code and registered under their prefab paths
// (left as they are when one is registered there), and the wheel's button for the map's heads-up display.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::live_events {

class LuckyWheelButtonController;

void RegisterLuckyWheelScreenTemplates(const app::UIPrefabs& prefabs);
// The button, named "LuckyWheelButton", as a child of `parent` at `at` (anchored as the caller sets it).
LuckyWheelButtonController& BuildLuckyWheelButton(engine::GameObject& parent);

}  // namespace tilvane::live_events
