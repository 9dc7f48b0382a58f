/*
 * Compares the field's focus with that of the previous frame and opens the touch keyboard only
 * when the focus has just arrived, not on each frame it is held; the keyboard object is made on
 * first use and kept.
 */
#include "social/screens/CodeFieldKeyboard.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/gui/InputField.h"
#include "platform/gui/TouchScreenKeyboardUtility.h"

namespace tilvane::social {

// Defined here because the unique_ptr needs the complete keyboard type for its destruction, and
// the header only forward declares it.
CodeFieldKeyboard::CodeFieldKeyboard() = default;
CodeFieldKeyboard::~CodeFieldKeyboard() = default;

void CodeFieldKeyboard::Update() {
  const bool focused = field != nullptr && field->IsFocused();
  if (focused && !_wasFocused) {
    if (!_keyboard) {
      const engine::Ref<gui::InputField> target(field);
      _keyboard = std::make_unique<gui::TouchScreenKeyboardUtility>(
          [target](const std::string& text) {
            if (gui::InputField* open = target.Get()) open->SetText(text);
          },
          field->characterLimit);
    }
    _keyboard->Run();
  }
  _wasFocused = focused;
}

}  // namespace tilvane::social
