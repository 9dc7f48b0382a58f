// Building blocks of the small popups made in code: a screen-wide canvas, a panel, labels, buttons and
// input fields on the interface widgets.
#pragma once
#include <string>

#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class InputField;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

struct PopupWidgets {
  // A full-screen canvas at `sortingOrder` with a dimmed background and a centred panel; returns the panel.
  static engine::GameObject& Screen(engine::GameObject& root, int sortingOrder);
  static gui::Text& Label(engine::GameObject& parent, const char* name, const std::string& text, int size,
                          engine::Vector2 box, engine::Vector2 at);
  static gui::Button& Button(engine::GameObject& parent, const char* name, const std::string& caption,
                             engine::Vector2 at);
  static gui::InputField& Field(engine::GameObject& parent, const char* name, const std::string& placeholder,
                                int characterLimit, engine::Vector2 at);
};

}  // namespace tilvane::ui
