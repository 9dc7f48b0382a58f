// Lays out and draws labels with SDL2_ttf: markup runs, word wrapping, alignment, and right-to-left lines
// (words placed from the right, Persian words shaped right to left, digits and Latin words kept left to
// right). Laid-out lines are kept as textures while a label goes on showing the same text. Without a font,
// words are drawn as boxes. Internal to the SDL renderer.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gui/Affine2D.h"
#include "platform/gui/RichText.h"
#include "platform/gui/Text.h"
#include "platform/render/DrawList.h"

namespace tilvane::render {

class TextPainter final : public gui::ITextMeasurer {
 public:
  TextPainter(SDL_Renderer* renderer, SDL_Texture* white, const std::string& fontPath);
  ~TextPainter() override;
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool HasFont() const { return !_fontData.empty(); }
  engine::Vector2 Measure(const gui::Text& text, float maxWidth) override;
  std::vector<gui::CharacterBox> CharacterBoxes(const gui::Text& text) override;
  void Draw(const gui::Text& text, float alpha, int screenHeight, DrawList& out);
  // Drops laid-out text that has not been drawn for a while.
  void EndFrame();
  // Counts the textures destroyed so far: a new one may then come at an old one's address.
  long TexturesDropped() const { return _texturesDropped; }
  std::size_t CachedLayouts() const { return _layouts.size(); }

 private:
  enum class Dir { Ltr, Rtl, Neutral };
  struct Piece {
    std::string text;
    int run = 0;
    Dir dir = Dir::Neutral;
    bool space = false;
    bool newline = false;
    float width = 0.0f;
  };
  struct Segment {
    std::string text;
    int run = 0;
    bool rtl = false;
    bool blank = false;
    float x = 0.0f, y = 0.0f;  // font pixels from the line's top left
    float width = 0.0f, height = 0.0f;
    float ascent = 0.0f;  // from the top to the baseline
    SDL_Texture* texture = nullptr;
    // The visible characters' left and right edges in font pixels from the left, in reading order; worked
    // out when a bent label first asks.
    std::vector<std::pair<float, float>> spans;
    bool spansReady = false;
  };
  struct Line {
    std::vector<Segment> segments;
    float top = 0.0f, width = 0.0f, height = 0.0f;
  };
  struct Layout {
    std::vector<gui::RichTextRun> runs;
    std::vector<Line> lines;
    float width = 0.0f, height = 0.0f;
    long lastUsed = 0;
  };
  struct Style {
    int px;
    int ttfStyle;
  };

  TTF_Font* Font(int px);
  Style RunStyle(const gui::Text& text, const gui::RichTextRun& run, float unit) const;
  float TextWidth(const std::string& s, const Style& style, bool rtl);
  float LineSkip(const Style& style);
  float Ascent(const Style& style);
  void Prepare(TTF_Font* font, const Style& style, bool rtl);
  Layout BuildLayout(const gui::Text& text, float unit, float wrapWidth, bool withTextures);
  void DestroyLayout(Layout& layout);
  // Where a label's cached layout is drawn: its scale, and its lines' top and left edges in canvas units.
  struct Placement {
    Layout* layout = nullptr;
    float unit = 1.0f;  // font pixels per canvas unit
    float top = 0.0f;
    std::vector<float> lineLeft;
  };
  Placement Place(const gui::Text& text);
  const std::vector<std::pair<float, float>>& Spans(const gui::Text& text, const Layout& layout, Segment& segment, float unit);

  SDL_Renderer* _renderer;
  SDL_Texture* _white;
  std::vector<unsigned char> _fontData;
  std::map<int, TTF_Font*> _fonts;
  std::unordered_map<std::string, Layout> _layouts;
  long _frame = 0;
  long _texturesDropped = 0;
  bool _loggedRenderFailure = false;
};

}  // namespace tilvane::render
