// A label. Its string is UTF-8 (Persian and other right-to-left text included); broken UTF-8 is mended on the
// way in. Markup is read only when richText is set and the string was not set as plain text: anything a
// player wrote goes through SetPlainText, so it is always shown as written.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Graphic.h"
#include "platform/gui/ILayoutElement.h"
#include "platform/gui/ITextMeasurer.h"
#include "platform/gui/RichText.h"
#include "platform/gui/TextAnchor.h"

namespace tilvane::gui {

// How one drawn character is bent off its place: turned about the middle of its baseline by `degrees`
// (anticlockwise), then lifted by `lift` canvas units.
struct CharacterWarp {
  float lift = 0.0f;
  float degrees = 0.0f;
};

class Text final : public Graphic, public ILayoutElement {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  int fontSize = 28;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool richText = true;
  // Lines read from right to left: words are placed from the right, and each is shaped right to left
  // unless it is a left-to-right word (digits, Latin).
  bool rightToLeft = false;

  const std::string& GetText() const { return _text; }
  // Text written by the game; markup is read when richText is set.
  void SetText(std::string_view text);
  // Text from a player or any other outside source: markup is never read.
  void SetPlainText(std::string_view text);
  bool IsPlainText() const { return _plain; }
  // Whether markup is read for the current string.
  bool ReadsMarkup() const { return richText && !_plain; }
  // What is shown, styled: the markup's runs, or the whole string as one run.
  std::vector<RichTextRun> Runs() const;
  // What is shown, without the markup.
  std::string GetParsedText() const;

  static void SetMeasurer(ITextMeasurer* measurer);
  static ITextMeasurer* Measurer();
  // The size of this text wrapped at maxWidth, by the installed measurer or the estimate.
  engine::Vector2 Measure(float maxWidth) const;
  // The estimate used without a measurer: an average glyph of 0.55 em, lines of 1.2 em.
  engine::Vector2 EstimateSize(float maxWidth) const;
  // The visible characters as drawn in the rectangle, laid out now by the installed measurer or estimated.
  std::vector<CharacterBox> CharacterBoxes() const;
  // The estimate's characters: 0.55 em each, unwrapped lines of 1.2 em placed by the alignment.
  std::vector<CharacterBox> EstimateCharacterBoxes() const;
  // Bends the drawn characters one by one, in the order of CharacterBoxes. A new string is laid out
  // afresh and drops them.
  void SetCharacterWarps(std::vector<CharacterWarp> warps) { _warps = std::move(warps); }
  const std::vector<CharacterWarp>& CharacterWarps() const { return _warps; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override { return _preferred.x; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override { return _preferred.y; }

 private:
  friend class LayoutRebuilder;  // its check of what changed reads the version
  // The last measurements, so that an unchanged label costs nothing in the per-frame layout.
  struct MeasureEntry {
    bool valid = false;
    std::uint64_t version = 0;
    const ITextMeasurer* measurer = nullptr;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    bool markup = false;
    HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
    float lineSpacing = 0.0f;
    float maxWidth = 0.0f;
    engine::Vector2 size;
  };
  engine::Vector2 CachedMeasure(MeasureEntry& entry, float maxWidth) const;

  std::string _text;
  std::vector<CharacterWarp> _warps;
  bool _plain = false;
  std::uint64_t _version = 0;
  engine::Vector2 _preferred;
  mutable MeasureEntry _unwrapped;
  mutable MeasureEntry _wrapped;
};

}  // namespace tilvane::gui
