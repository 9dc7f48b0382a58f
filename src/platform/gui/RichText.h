// Markup for labels: <b>, <i>, <color=#RRGGBB[AA]> (or a few colour names), <size=N> and <noparse>. Tags that
// are not understood, and closing tags with nothing open, are shown as they are written.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace tilvane::gui {

struct RichTextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<engine::Color> color;  // none: the label's colour
  int size = 0;                        // 0: the label's size
};

struct RichText {
  // Consecutive text with the same style is one run; an empty text gives no runs.
  static std::vector<RichTextRun> Parse(std::string_view markup);
  // The text a reader sees, with the markup taken out.
  static std::string Strip(std::string_view markup);
  // Text that shows exactly as given even where markup is read (player names inside a formatted label).
  static std::string Escape(std::string_view plain);
};

}  // namespace tilvane::gui
