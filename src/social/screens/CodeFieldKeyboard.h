// The touch keyboard of a code field: when the field takes the focus the keyboard opens, and what the player
// typed there becomes the field's text (cut to the field's limit; a blank entry leaves the field as it was).
// A field that takes no input (a locked one) never takes the focus, so it opens nothing. A desktop player may
// type into the field directly as well.
#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace tilvane::gui {
class InputField;
class TouchScreenKeyboardUtility;
}  // namespace tilvane::gui

namespace tilvane::social {

class CodeFieldKeyboard final : public engine::Component {
 public:
  CodeFieldKeyboard();
  ~CodeFieldKeyboard() override;

  // Set with the template.
  gui::InputField* field = nullptr;

 protected:
  void Update() override;

 private:
  std::unique_ptr<gui::TouchScreenKeyboardUtility> _keyboard;
  bool _wasFocused = false;
};

}  // namespace tilvane::social
