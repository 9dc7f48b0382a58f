// A single-line text entry. Typed text arrives as UTF-8 through ReceiveText (from the window's text input, or
// the scripted driver), Backspace removes the last character and Return ends the edit. The text is the
// player's: it is shown as plain text, never as markup.
//
// onValueChanged runs when the text changes, whether typed or set from code, but not when code sets the text
// it already has. onEndEdit runs when the field loses focus or Return is pressed.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/gui/Selectable.h"

namespace tilvane::gui {

class Text;

class InputField final : public Selectable, public engine::IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password };

  ContentType contentType = ContentType::Standard;
  // Most characters (code points) the text may hold; 0 for no limit.
  int characterLimit = 0;
  engine::Ref<Text> textComponent;
  // Shown while the text is empty ("Enter your name").
  engine::Ref<Graphic> placeholder;
  char asteriskChar = '*';
  core::Event<const std::string&> onValueChanged;
  core::Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return _text; }
  // The text is filtered for the content type and cut to the character limit before it is compared.
  void SetText(std::string_view text) { Assign(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

  bool IsFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();

  // Appends typed text, keeping what the content type allows and what fits in the limit.
  void ReceiveText(std::string_view utf8);
  // Backspace deletes the last character; Return ends the edit.
  void ProcessKey(engine::KeyCode key);

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Assign(std::string_view text, bool sendCallback);
  // `text` with what the content type refuses taken out and cut to the limit.
  std::string Filter(std::string_view text) const;
  void UpdateLabel();

  std::string _text;
  bool _focused = false;
  const Text* _labelShown = nullptr;  // the label last written, to notice a label set after the text
};

}  // namespace tilvane::gui
