/*
 * Turns typed or assigned text into what the content type and limit allow, and keeps the label in
 * step with it. Typing, Backspace and SetText go through Assign, which filters, compares, stores,
 * rewrites the label and then notifies. Focus is tied to the event system's selection: activating
 * selects the object, deactivating clears the selection, and OnSelect and OnDeselect lead back to
 * the same two methods. _focused keeps that circle from running twice.
 */
#include "platform/gui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Text.h"
#include "platform/text/Utf8.h"

namespace tilvane::gui {
namespace {

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Whether `c` may follow `text` (decoded so far) for the content type.
bool Accepts(InputField::ContentType type, const std::u32string& text, char32_t c) {
  // Control characters never enter a single-line field, whatever the type.
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) return false;
  switch (type) {
    case InputField::ContentType::Standard:
    case InputField::ContentType::Password:
      return true;
    case InputField::ContentType::IntegerNumber:
      // A minus counts only as the first kept character, so "1-2" becomes "12".
      return IsAsciiDigit(c) || (c == U'-' && text.empty());
    case InputField::ContentType::DecimalNumber:
      if (IsAsciiDigit(c)) return true;
      if (c == U'-') return text.empty();
      // A second point is dropped: "1.2.3" becomes "1.23".
      if (c == U'.') return text.find(U'.') == std::u32string::npos;
      return false;
    case InputField::ContentType::Alphanumeric:
      return IsAsciiLetter(c) || IsAsciiDigit(c);
    case InputField::ContentType::EmailAddress: {
      if (IsAsciiLetter(c) || IsAsciiDigit(c)) return true;
      if (c == U'@') return !text.empty() && text.find(U'@') == std::u32string::npos;
      // No dot at the start or straight after a dot or an @, so "a..b" becomes "a.b".
      if (c == U'.') return !text.empty() && text.back() != U'.' && text.back() != U'@';
      static constexpr std::u32string_view specials = U"!#$%&'*+-/=?^_`{|}~";
      return specials.find(c) != std::u32string_view::npos;
    }
  }
  return false;
}

}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  UpdateLabel();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Runs before the base class's part, so a field disabled while focused still raises onEndEdit.
  DeactivateInputField();
  Selectable::OnDisable();
}

std::string InputField::Filter(std::string_view value) const {
  const std::u32string decoded = text::Utf8::Decode(value);
  std::u32string kept;
  kept.reserve(decoded.size());
  const std::size_t limit = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : std::u32string::npos;
  for (char32_t c : decoded) {
    // The limit counts kept characters, so refused ones use none of it: "12a34" as an integer with
    // limit 3 gives "123".
    if (kept.size() >= limit) break;
    if (Accepts(contentType, kept, c)) kept.push_back(c);
  }
  return text::Utf8::Encode(kept);
}

void InputField::Assign(std::string_view value, bool sendCallback) {
  std::string filtered = Filter(value);
  if (filtered == _text) return;
  _text = std::move(filtered);
  // The label is written first, so listeners find it matching the new text.
  UpdateLabel();
  if (sendCallback) onValueChanged.Invoke(_text);
}

void InputField::ReceiveText(std::string_view utf8) {
  if (!IsActiveAndEnabled() || !IsInteractable() || utf8.empty()) return;
  // The whole text is filtered again, since rules such as a single decimal point depend on what is
  // already there.
  std::string combined = _text;
  combined.append(utf8.data(), utf8.size());
  Assign(combined, true);
}

void InputField::ProcessKey(engine::KeyCode key) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (key == engine::KeyCode::Backspace) {
    const std::size_t length = text::Utf8::Length(_text);
    // Works in code points, not bytes, so a two-byte é is removed whole.
    if (length > 0) Assign(text::Utf8::Substring(_text, 0, length - 1), true);
  } else if (key == engine::KeyCode::Return) {
    DeactivateInputField();
  }
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Set before selecting, so OnSelect finds the field focused and doesn't activate it again.
  _focused = true;
  if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() != &gameObject()) es->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared first, so an OnDeselect caused by the call below returns at once and onEndEdit runs
  // once per edit.
  _focused = false;
  if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
  onEndEdit.Invoke(_text);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  if (!_focused) ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnPointerClick(const engine::PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  ActivateInputField();
}

void InputField::Update() {
  Selectable::Update();
  if (textComponent.Get() != _labelShown) UpdateLabel();
  if (!_focused || !engine::Engine::HasCurrent()) return;
  const engine::InputSystem& input = engine::Engine::Current().Input();
  if (input.GetKeyDown(engine::KeyCode::Backspace)) ProcessKey(engine::KeyCode::Backspace);
  if (input.GetKeyDown(engine::KeyCode::Return)) ProcessKey(engine::KeyCode::Return);
}

void InputField::UpdateLabel() {
  // Noted even when null, so Update calls this again only when the label changes.
  _labelShown = textComponent.Get();
  if (Text* label = textComponent.Get()) {
    // One mask character for each code point, so "né" shows two although it takes three bytes.
    if (contentType == ContentType::Password) label->SetPlainText(std::string(text::Utf8::Length(_text), asteriskChar));
    else label->SetPlainText(_text);
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
}

}  // namespace tilvane::gui
