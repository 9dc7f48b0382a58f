// The system clipboard's stand-in: the text last copied, kept for the process (a desktop clipboard is not
// reached; headless runs and tests read it back). Main thread only.
#pragma once
#include <string>
#include <string_view>

namespace tilvane::services {

class Clipboard {
 public:
  static void SetText(std::string_view text);
  // The last copied text; empty before any copy.
  static const std::string& Text();
  // Tests: forget the copied text.
  static void Clear();
};

}  // namespace tilvane::services
