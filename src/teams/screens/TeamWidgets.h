// Building blocks of the team screens' templates: a popup frame like the kit's, a badge, a text input, a
// captioned button and a vertical list. Only the template builders of teams/screens use them.
#pragma once
#include <string_view>

#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class InputField;
class ScrollRect;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class TimerController;
}

namespace tilvane::teams {

class TeamBadgePopUpController;

namespace teamwidgets {

// Makes the countdown's one label carry both texts: the clock under a day, the started days ("7 days") from
// one day on.
void DaysOrClock(ui::TimerController& countdown);

// Popups of the team screens sit with the other popups: above the map, below the loading overlay.
inline constexpr int PopupSortingOrder = 500;

// A full-screen popup root (canvas, group, PopupUIController, dark backdrop) with a light panel of `size`;
// with `cornerClose` the panel gets the corner close button the PopupUIController closes on.
engine::GameObject& PopupFrame(engine::GameObject& root, engine::Vector2 size, bool cornerClose = true);
// A badge view; a preview badge is one that shows the badge being chosen.
TeamBadgePopUpController& Badge(engine::GameObject& parent, const char* name, float size, engine::Vector2 at,
                                bool preview = false);
// A text input on a light field; its label shows the text as written (no markup).
gui::InputField& TextInput(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                           std::string_view placeholder);
gui::Button& CaptionButton(engine::GameObject& parent, const char* name, std::string_view sprite,
                           std::string_view caption, engine::Vector2 size, engine::Vector2 at, int textSize = 40);
// A list that scrolls up and down inside `size` at `at`: the rows go under the returned content, which stacks
// them downwards from its top, `spacing` apart, and grows with them. `scroll` (may be null) receives the
// list's scroll view.
engine::GameObject& ScrollList(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at,
                               float spacing, gui::ScrollRect** scroll = nullptr);
// An object of `size` at `at` whose children stack downwards from its top, `spacing` apart.
engine::GameObject& VerticalList(engine::GameObject& parent, const char* name, engine::Vector2 size,
                                 engine::Vector2 at, float spacing);

}  // namespace teamwidgets
}  // namespace tilvane::teams
