/*
 * Keeps one keyboard state for the whole process and hands its text back to whoever opened it.
 * Open stores the text, limit and handler, SetText replaces the text, and Done and Cancel both go
 * through Close, which empties the state before it calls the handler.
 */
#include "platform/gui/TouchScreenKeyboard.h"

#include <utility>

namespace tilvane::gui {
namespace {

struct OpenKeyboard {
  bool visible = false;
  std::string text;
  int limit = 0;
  TouchScreenKeyboard::ClosedHandler onClosed;
};

OpenKeyboard& Keyboard() {
  static OpenKeyboard keyboard;
  return keyboard;
}

void Close(TouchScreenKeyboard::Status status) {
  OpenKeyboard& keyboard = Keyboard();
  // Since visible is cleared before the handler runs, a repeated Done or Cancel stops here and the
  // handler is not called twice.
  if (!keyboard.visible) return;
  keyboard.visible = false;
  // The handler may open the keyboard again: it runs after the keyboard has been emptied.
  TouchScreenKeyboard::ClosedHandler handler = std::exchange(keyboard.onClosed, nullptr);
  const std::string text = std::exchange(keyboard.text, std::string());
  if (handler) handler(status, text);
}

}  // namespace

void TouchScreenKeyboard::Open(std::string text, int characterLimit, ClosedHandler onClosed) {
  // The earlier opener hears Canceled before its handler and text are overwritten below.
  Cancel();
  OpenKeyboard& keyboard = Keyboard();
  keyboard.visible = true;
  keyboard.limit = characterLimit;
  keyboard.text = CutToUtf16Units(text, characterLimit);
  keyboard.onClosed = std::move(onClosed);
}

bool TouchScreenKeyboard::Visible() { return Keyboard().visible; }
const std::string& TouchScreenKeyboard::Text() { return Keyboard().text; }
int TouchScreenKeyboard::CharacterLimit() { return Keyboard().limit; }

void TouchScreenKeyboard::SetText(std::string_view text) {
  OpenKeyboard& keyboard = Keyboard();
  if (keyboard.visible) keyboard.text = CutToUtf16Units(text, keyboard.limit);
}

void TouchScreenKeyboard::Done() { Close(Status::Done); }
void TouchScreenKeyboard::Cancel() { Close(Status::Canceled); }

std::string TouchScreenKeyboard::CutToUtf16Units(std::string_view text, int limit) {
  if (limit <= 0) return std::string(text);
  int units = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence; a stray continuation byte counts as one byte
    // and one unit.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > text.size()) length = text.size() - i;
    const int needed = length == 4 ? 2 : 1;  // a code point outside the basic plane takes a surrogate pair
    // With limit 2 and an "a" followed by a four-byte character, 1 + 2 is over 2, so only "a" is
    // kept, not half a surrogate pair.
    if (units + needed > limit) break;
    units += needed;
    i += length;
  }
  return std::string(text.substr(0, i));
}

}  // namespace tilvane::gui
