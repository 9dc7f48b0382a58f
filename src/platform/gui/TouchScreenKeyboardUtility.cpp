/*
 * Opens the shared keyboard and passes the finished text on only if this object still exists and
 * the text is not blank. The callback holds its own share of the _alive flag, which the destructor
 * clears.
 */
#include "platform/gui/TouchScreenKeyboardUtility.h"

#include <utility>

#include "platform/gui/TouchScreenKeyboard.h"
#include "platform/text/Strings.h"

namespace tilvane::gui {

TouchScreenKeyboardUtility::TouchScreenKeyboardUtility(Handler onKeyboardClosed, int characterLimit)
    : _onKeyboardClosed(std::move(onKeyboardClosed)), _characterLimit(characterLimit) {}

TouchScreenKeyboardUtility::~TouchScreenKeyboardUtility() { *_alive = false; }

void TouchScreenKeyboardUtility::Run() {
  TouchScreenKeyboard::Open("", _characterLimit,
                            [this, alive = _alive](TouchScreenKeyboard::Status status, const std::string& text) {
                              // The flag is tested first: once it is false, `this` dangles and no
                              // member may be read.
                              if (!*alive || status != TouchScreenKeyboard::Status::Done) return;
                              const std::string cut = TouchScreenKeyboard::CutToUtf16Units(text, _characterLimit);
                              // Trimming only decides whether the text is blank; the handler gets
                              // it with its outer spaces.
                              if (text::Strings::Trim(cut).empty() || !_onKeyboardClosed) return;
                              _onKeyboardClosed(cut);
                            });
}

}  // namespace tilvane::gui
