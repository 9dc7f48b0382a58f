// The parts the live events' screen templates share: a designer string's entry, a fixed text of the
// "LiveEvents" table, the map popup's frame (canvas above the map, backdrop, panel and close button), the
// event timer (its days and its time as two labels in one place, as TimerController shows one or the other)
// and the green press button with its caption, and the second-generation events' round HUD button.
#pragma once
#include <string_view>

#include "app/config/LocalizationEntry.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class PopupUIController;
class TimerController;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class LiveEventHudButtonController;

app::LocalizationEntry EventTextEntry(const char* key, const char* fallback);
gui::Text& EventCaption(engine::GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at,
                        const char* key, const char* text, engine::Color color = engine::Color::White());
// Returns the panel.
engine::GameObject& EventPopupFrame(engine::GameObject& root, ui::PopupUIController& ui, engine::Vector2 size,
                                    std::string_view panelSprite = "league_panel");
ui::TimerController& EventTimer(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 at, int textSize);
gui::Button& EventGreenButton(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                              const char* key, const char* caption);

// The round HUD button on `root`: the state's picture, and the time left on a pill under it ("Timer").
void EventHudButton(engine::GameObject& root, LiveEventHudButtonController& button);

}  // namespace tilvane::live_events
