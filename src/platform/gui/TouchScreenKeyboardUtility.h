// Asks the player for a line of text on the touch keyboard. Built with the handler that takes the text and
// the character limit; each Run opens the keyboard empty, and when the player is done the text, cut to the
// limit, reaches the handler unless it is blank. A canceled keyboard reports nothing. A utility that goes
// while its keyboard is open reports nothing either. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace tilvane::gui {

class TouchScreenKeyboardUtility {
 public:
  using Handler = std::function<void(const std::string&)>;

  TouchScreenKeyboardUtility(Handler onKeyboardClosed, int characterLimit);
  ~TouchScreenKeyboardUtility();
  TouchScreenKeyboardUtility(const TouchScreenKeyboardUtility&) = delete;
  TouchScreenKeyboardUtility& operator=(const TouchScreenKeyboardUtility&) = delete;

  void Run();
  int CharacterLimit() const { return _characterLimit; }

 private:
  Handler _onKeyboardClosed;
  int _characterLimit = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::gui
