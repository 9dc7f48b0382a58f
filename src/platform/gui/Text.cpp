/*
 * Stores a label's string and answers how large it is and where its characters sit. Both setters
 * make the string valid UTF-8, drop the warps and raise _version, which makes the cached
 * measurements stale. Measure and CharacterBoxes ask the installed measurer, or fall back on
 * estimates with one fixed glyph width. The vertical layout step wraps at the width the rectangle
 * has at that moment, so that width must be settled first.
 */
#include "platform/gui/Text.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/text/Utf8.h"

namespace tilvane::gui {
namespace {
// Installed by the renderer for the life of its font; null when headless.
ITextMeasurer* g_measurer = nullptr;
}  // namespace

void Text::SetText(std::string_view value) {
  _text = text::Utf8::MakeValid(value);
  _plain = false;
  _warps.clear();
  ++_version;
}

void Text::SetPlainText(std::string_view value) {
  _text = text::Utf8::MakeValid(value);
  _plain = true;
  _warps.clear();
  ++_version;
}

std::vector<RichTextRun> Text::Runs() const {
  // Without markup the whole string is one run in the default style, and an empty string gives
  // none, as with Parse.
  if (ReadsMarkup()) return RichText::Parse(_text);
  std::vector<RichTextRun> runs;
  if (!_text.empty()) runs.push_back({_text});
  return runs;
}

std::string Text::GetParsedText() const { return ReadsMarkup() ? RichText::Strip(_text) : _text; }

void Text::SetMeasurer(ITextMeasurer* measurer) { g_measurer = measurer; }
ITextMeasurer* Text::Measurer() { return g_measurer; }

engine::Vector2 Text::Measure(float maxWidth) const {
  if (g_measurer) return g_measurer->Measure(*this, maxWidth);
  return EstimateSize(maxWidth);
}

engine::Vector2 Text::EstimateSize(float maxWidth) const {
  const float size = static_cast<float>(std::max(1, fontSize));
  const float glyph = size * 0.55f;
  const float lineHeight = size * 1.2f * std::max(0.1f, lineSpacing);
  const std::string shown = GetParsedText();
  if (shown.empty()) return {0.0f, 0.0f};
  // A maxWidth of zero or less means no limit.
  const bool wrap = maxWidth > 0.0f && horizontalOverflow == HorizontalWrapMode::Wrap;
  float widest = 0.0f;
  int lines = 1;
  float lineWidth = 0.0f;
  float wordWidth = 0.0f;
  // Greedy wrap by words: a word that does not fit starts a new line.
  auto endWord = [&] {
    // At size 20 and maxWidth 40, "ab cd" has 33 on the line after the space; 22 more would make
    // 55, so cd starts a second line and the result is 33 by 48. The test for lineWidth above zero
    // keeps an overlong first word from leaving an empty line before it.
    if (wrap && lineWidth > 0.0f && lineWidth + wordWidth > maxWidth) {
      widest = std::max(widest, lineWidth);
      ++lines;
      lineWidth = 0.0f;
    }
    lineWidth += wordWidth;
    wordWidth = 0.0f;
  };
  std::size_t pos = 0;
  while (pos < shown.size()) {
    const char32_t c = text::Utf8::Next(shown, pos);
    if (c == U'\n') {
      endWord();
      widest = std::max(widest, lineWidth);
      ++lines;
      lineWidth = 0.0f;
    } else if (c == U' ') {
      endWord();
      lineWidth += glyph;
    } else {
      wordWidth += glyph;
    }
  }
  endWord();
  widest = std::max(widest, lineWidth);
  // A single word wider than the limit is not broken, so the width is cut here.
  if (wrap) widest = std::min(widest, maxWidth);
  return {widest, lineHeight * static_cast<float>(lines)};
}

// The default for a measurer without boxes of its own. It must call the estimate directly, as
// Text::CharacterBoxes would call the measurer again without end.
std::vector<CharacterBox> ITextMeasurer::CharacterBoxes(const Text& text) { return text.EstimateCharacterBoxes(); }

std::vector<CharacterBox> Text::CharacterBoxes() const {
  return g_measurer ? g_measurer->CharacterBoxes(*this) : EstimateCharacterBoxes();
}

std::vector<CharacterBox> Text::EstimateCharacterBoxes() const {
  std::vector<CharacterBox> boxes;
  const std::string shown = GetParsedText();
  if (shown.empty()) return boxes;
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  const engine::Rect rect = rt ? rt->GetRect() : engine::Rect{};
  const float size = static_cast<float>(std::max(1, fontSize));
  const float glyph = size * 0.55f;
  const float lineHeight = size * 1.2f * std::max(0.1f, lineSpacing);
  // Lines as code points; each line is placed by the alignment, the block by its height.
  std::vector<std::vector<char32_t>> lines(1);
  // Lines are split at newlines only; this estimate does not wrap.
  for (std::size_t pos = 0; pos < shown.size();) {
    const char32_t c = text::Utf8::Next(shown, pos);
    if (c == U'\n') lines.emplace_back();
    else lines.back().push_back(c);
  }
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // For a rectangle from 0 to 100 and a block 24 high, a fraction of 0 puts the top at 100 and a
  // fraction of 1 puts it at 24.
  const float top = rect.y + rect.height - (rect.height - blockHeight) * VerticalFractionFromTop(alignment);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const float width = glyph * static_cast<float>(lines[li].size());
    const float left = rect.x + (rect.width - width) * HorizontalFraction(alignment);
    const float baseline = top - lineHeight * static_cast<float>(li) - size * 0.95f;
    for (std::size_t i = 0; i < lines[li].size(); ++i) {
      const char32_t c = lines[li][i];
      // Blanks get no box but keep their place, since x comes from the index in the line. The
      // index into the result is therefore not an index into the text.
      if (c == U' ' || c == U'\t') continue;
      const float x = left + glyph * static_cast<float>(i);
      boxes.push_back({x, x + glyph, baseline});
    }
  }
  return boxes;
}

engine::Vector2 Text::CachedMeasure(MeasureEntry& e, float maxWidth) const {
  // Settings such as fontSize are compared here because changing them does not raise _version. A
  // setting that affects measuring has to be part of this key, or an old size would be returned.
  if (e.valid && e.version == _version && e.measurer == g_measurer && e.fontSize == fontSize && e.fontStyle == fontStyle &&
      e.markup == ReadsMarkup() && e.wrap == horizontalOverflow && e.lineSpacing == lineSpacing && e.maxWidth == maxWidth)
    return e.size;
  e = {true, _version, g_measurer, fontSize, fontStyle, ReadsMarkup(), horizontalOverflow, lineSpacing, maxWidth, Measure(maxWidth)};
  return e.size;
}

void Text::CalculateLayoutInputHorizontal() { _preferred.x = CachedMeasure(_unwrapped, 0.0f).x; }

void Text::CalculateLayoutInputVertical() {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  const float width = rt ? rt->GetRect().width : 0.0f;
  // The floor of 1 matters because a width of 0 would be read as no limit and give the unwrapped
  // height.
  _preferred.y = CachedMeasure(_wrapped, horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(width, 1.0f) : 0.0f).y;
}

}  // namespace tilvane::gui
