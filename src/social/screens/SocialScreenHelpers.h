// What the friends and referral views share: a press through the game's button gate, a message's text in the
// selected language, and a row that shrinks away after its action.
#pragma once
#include <functional>
#include <string>

namespace tilvane::app {
struct UIMessageContent;
}  // namespace tilvane::app
namespace tilvane::engine {
class Component;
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

class ConfigTexts;

// The message's text as this edition shows it (ConfigTexts).
std::string MessageText(const ConfigTexts* texts, const app::UIMessageContent& content);

// Destroys every row under `parent` (nothing for a null parent).
void ClearRows(engine::GameObject* parent);
// Puts a row a factory made under `parent`, at scale one.
void AdoptRow(engine::Component& row, engine::GameObject& parent);

// Shrinks the row to nothing over 0.5 s, then destroys it.
void ShrinkAndDestroy(engine::GameObject& row);

}  // namespace tilvane::social
