// What the friends and referral views share: a press through the game's button gate, a message's text in the
// selected language, and a row that shrinks away after its action.
#pragma once
#include <functional>
#include <string>

namespace tilvane::app {
struct LocalizationEntry;
class StringDatabase;
struct UIMessageContent;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::social {

// Through UIEventManager.SetButtonListener (click sound, every press paused 0.5 s) when there is one, else
// straight on the button. Nothing for a null button.
void BindPress(ui::UIEventManager* events, gui::Button* button, std::function<void()> action);

// The message's text in the selected language; the record's own default text without a string table, or when
// the table has none.
std::string MessageText(const app::StringDatabase* strings, const app::UIMessageContent& content);

// An entry of the messages' table in the selected language, else its default text.
std::string EntryText(const app::StringDatabase* strings, const app::LocalizationEntry& entry);

// Shrinks the row to nothing over 0.5 s, then destroys it.
void ShrinkAndDestroy(engine::GameObject& row);

}  // namespace tilvane::social
