// The device's touch keyboard: one is open at a time, for the code that opened it. A phone would show its
// system keyboard; this game's desktop window and headless runs script it instead: the opener calls Open, and
// whoever stands in for the player (a test, the driver) types with SetText and closes it with Done or Cancel.
// Closing reports the status and the text to the opener, once. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tilvane::gui {

class TouchScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled };
  using ClosedHandler = std::function<void(Status, const std::string&)>;

  // Opens the keyboard showing `text`; a keyboard still open is canceled first. `characterLimit` counts UTF-16
  // units (as a phone's text fields do); 0 for none.
  static void Open(std::string text, int characterLimit, ClosedHandler onClosed);
  static bool Visible();
  static const std::string& Text();
  static int CharacterLimit();
  // What the player typed: the keyboard's text becomes `text`, cut to the limit. Nothing when none is open.
  static void SetText(std::string_view text);
  // Closes the open keyboard: Done reports its text, Cancel reports the cancel. Nothing when none is open.
  static void Done();
  static void Cancel();

  // The longest start of `text` within `limit` UTF-16 units that ends between two code points; `limit` 0 or
  // less keeps it whole.
  static std::string CutToUtf16Units(std::string_view text, int limit);
};

}  // namespace tilvane::gui
