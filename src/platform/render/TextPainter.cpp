/*
 * Lays out labels, renders them to textures with SDL_ttf and keeps the results between frames.
 * Draw and CharacterBoxes both start with Place, which chooses a font size from the label's scale
 * on screen, finds or builds the layout and positions its lines in the label's rect. Layouts are
 * in font pixels with y down, and dividing by the unit brings them back to the label's own units
 * with y up. Measure runs the same layout code but keeps no layout. EndFrame counts the frames by
 * which unused layouts are dropped, so it belongs after the frame's drawing.
 */
#include "platform/render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/SdlDraw.h"
#include "platform/text/Utf8.h"

namespace tilvane::render {
namespace {

// Longer labels are cut: nothing a screen shows needs more, and player text can be any length.
constexpr std::size_t kMaxCodePoints = 4000;
// A label that needs larger letters is laid out at this size, and its textures are drawn enlarged.
constexpr int kMaxPixelSize = 400;

int Quantise(float px) {
  // Nearby sizes share a font and its textures (a label scaling in a tween), drawn scaled.
  int n = std::max(1, static_cast<int>(std::lround(px)));
  // Above 24 odd sizes go up to the next even one: 25 and 26 both use 26, 27 uses 28.
  if (n > 24) n = (n + 1) / 2 * 2;
  return std::min(n, kMaxPixelSize);
}

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9); }

bool IsRtlLetter(char32_t c) {
  // The Arabic digits lie inside the first range below but are read from left to right, so they
  // must be ruled out first.
  if (IsDigit(c)) return false;
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsLtrStrong(char32_t c) {
  // Numbers count as left-to-right, which keeps the digits of "12" in order inside a right-to-left
  // line.
  if (IsDigit(c)) return true;
  if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
  if (c >= 0x00C0 && c < 0x0590 && c != 0x00D7 && c != 0x00F7) return true;
  // The ranges left out hold mostly punctuation and symbols. Like the code points from 0x1F000 up,
  // they stay neutral and take their direction from the text around them.
  if (c >= 0x0900 && !(c >= 0x2000 && c <= 0x2BFF) && !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xFE00 && c <= 0xFE6F) &&
      !IsRtlLetter(c) && c < 0x1F000)
    return true;
  return false;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, SDL_Texture* white, const std::string& fontPath) : _renderer(renderer), _white(white) {
  std::ifstream in(fontPath, std::ios::binary);
  if (in) _fontData.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (_fontData.empty()) {
    core::Log::Warning("Text: cannot read the font \"" + fontPath + "\"; labels are drawn as boxes");
    return;
  }
  // Opens one size as a trial. If that fails, the data is cleared, which makes Font return null
  // from then on and sends measuring and drawing down the path without a font.
  if (!Font(16)) {
    core::Log::Warning("Text: \"" + fontPath + "\" is not a font SDL_ttf can open (" + TTF_GetError() + "); labels are drawn as boxes");
    _fonts.clear();
    _fontData.clear();
  }
}

// Textures must go before the SDL renderer that made them, and fonts before SDL_ttf shuts down, so
// the painter has to be destroyed ahead of both.
TextPainter::~TextPainter() {
  for (auto& [key, layout] : _layouts) DestroyLayout(layout);
  for (auto& [px, font] : _fonts)
    if (font) TTF_CloseFont(font);
}

TTF_Font* TextPainter::Font(int px) {
  if (_fontData.empty()) return nullptr;
  px = std::clamp(px, 1, kMaxPixelSize);
  auto it = _fonts.find(px);
  if (it != _fonts.end()) return it->second;
  // SDL reads straight from _fontData without copying it, so those bytes must not move or change
  // while a font is open. The 1 passed below makes SDL_ttf free the stream, even when opening
  // fails.
  SDL_RWops* rw = SDL_RWFromConstMem(_fontData.data(), static_cast<int>(_fontData.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  // A failed size is stored as null too, so it is not tried again at each call.
  _fonts[px] = font;
  return font;
}

// A run without a size of its own takes the label's. Bold and italic add up: either the run or the
// label can switch them on. Size 20 at unit 1.5 gives a 30 pixel font.
TextPainter::Style TextPainter::RunStyle(const gui::Text& text, const gui::RichTextRun& run, float unit) const {
  const float size = static_cast<float>(run.size > 0 ? run.size : std::max(1, text.fontSize));
  int style = TTF_STYLE_NORMAL;
  if (run.bold || text.fontStyle == gui::Text::FontStyle::Bold || text.fontStyle == gui::Text::FontStyle::BoldAndItalic) style |= TTF_STYLE_BOLD;
  if (run.italic || text.fontStyle == gui::Text::FontStyle::Italic || text.fontStyle == gui::Text::FontStyle::BoldAndItalic)
    style |= TTF_STYLE_ITALIC;
  return {Quantise(size * unit), style};
}

// Runs of one pixel size share a font object, so style, direction and script have to be set before
// measuring or rendering, or the previous user's settings would apply. The style is compared first
// because setting it throws away SDL_ttf's cached glyphs.
void TextPainter::Prepare(TTF_Font* font, const Style& style, bool rtl) {
  if (TTF_GetFontStyle(font) != style.ttfStyle) TTF_SetFontStyle(font, style.ttfStyle);
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, rtl ? "Arab" : "Latn");
}

// Without a font, or when SDL_ttf cannot measure the text, the width is estimated from the number
// of code points: ten of them at 20 pixels give 110.
float TextPainter::TextWidth(const std::string& s, const Style& style, bool rtl) {
  TTF_Font* font = Font(style.px);
  if (!font) return static_cast<float>(text::Utf8::Length(s)) * 0.55f * static_cast<float>(style.px);
  Prepare(font, style, rtl);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return static_cast<float>(text::Utf8::Length(s)) * 0.55f * static_cast<float>(style.px);
  return static_cast<float>(w);
}

// The estimates here and in Ascent keep the layout working without a font: at 20 pixels a line is
// 24 high with its baseline 19 below the top.
float TextPainter::LineSkip(const Style& style) {
  TTF_Font* font = Font(style.px);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * static_cast<float>(style.px);
}

float TextPainter::Ascent(const Style& style) {
  TTF_Font* font = Font(style.px);
  return font ? static_cast<float>(TTF_FontAscent(font)) : 0.95f * static_cast<float>(style.px);
}

// Cuts the runs into pieces, wraps them into lines, settles directions, joins pieces into
// segments, puts those in visual order and places them. A wrapWidth of 0 means no wrapping. With
// withTextures set the caller owns the textures and must pass the layout to DestroyLayout.
TextPainter::Layout TextPainter::BuildLayout(const gui::Text& text, float unit, float wrapWidth, bool withTextures) {
  Layout layout;
  layout.runs = text.Runs();
  const Dir paragraph = text.rightToLeft ? Dir::Rtl : Dir::Ltr;
  const gui::RichTextRun baseRun;

  // Words, spaces and line breaks, in reading order.
  std::vector<Piece> pieces;
  // One budget for all runs together, counted in code points and including line breaks.
  std::size_t budget = kMaxCodePoints;
  for (std::size_t r = 0; r < layout.runs.size() && budget > 0; ++r) {
    const std::string& s = layout.runs[r].text;
    std::size_t pos = 0;
    while (pos < s.size() && budget > 0) {
      const std::size_t start = pos;
      const char32_t c = text::Utf8::Next(s, pos);
      --budget;
      if (c == U'\n') {
        pieces.push_back({"", static_cast<int>(r), Dir::Neutral, false, true});
        continue;
      }
      const bool space = c == U' ' || c == U'\t';
      // A change of run starts a new piece even in the middle of a word, because a piece is
      // measured in one style.
      if (pieces.empty() || pieces.back().newline || pieces.back().space != space || pieces.back().run != static_cast<int>(r))
        pieces.push_back({"", static_cast<int>(r), Dir::Neutral, space, false});
      Piece& piece = pieces.back();
      // A tab becomes a single space.
      if (space) piece.text += ' ';
      else piece.text.append(s, start, pos - start);
      // The first strong character decides for the whole piece: "(abc" is left-to-right, while
      // "..." stays neutral.
      if (piece.dir == Dir::Neutral && !space) {
        if (IsRtlLetter(c)) piece.dir = Dir::Rtl;
        else if (IsLtrStrong(c)) piece.dir = Dir::Ltr;
      }
    }
  }
  for (Piece& p : pieces)
    if (!p.newline) p.width = TextWidth(p.text, RunStyle(text, layout.runs[static_cast<std::size_t>(p.run)], unit), p.dir == Dir::Rtl);

  // Lines by greedy wrapping; the spaces where a line breaks are dropped.
  std::vector<std::vector<std::size_t>> lines(1);
  float lineWidth = 0.0f;
  bool afterWrap = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    if (p.newline) {
      lines.emplace_back();
      lineWidth = 0.0f;
      afterWrap = false;
      continue;
    }
    if (p.space && afterWrap && lines.back().empty()) continue;
    // With a limit of 100, a word of 60, a space of 5 and a word of 40 make 105, so the second
    // word moves down and the space is removed. An empty line never wraps, so a word wider than
    // the limit stands whole on a line of its own. The 0.01 absorbs rounding.
    if (wrapWidth > 0.0f && !p.space && !lines.back().empty() && lineWidth + p.width > wrapWidth + 0.01f) {
      while (!lines.back().empty() && pieces[lines.back().back()].space) lines.back().pop_back();
      lines.emplace_back();
      lineWidth = 0.0f;
      afterWrap = true;
    }
    lines.back().push_back(i);
    lineWidth += p.width;
    if (!p.space) afterWrap = false;
  }

  const Style baseStyle = RunStyle(text, layout.runs.empty() ? baseRun : layout.runs.front(), unit);
  // The floor keeps lines moving downwards when the label's spacing is zero or negative.
  const float spacing = std::max(0.1f, text.lineSpacing);
  float y = 0.0f;
  for (const auto& indices : lines) {
    // Spaces and punctuation take the direction around them, or the paragraph's.
    std::vector<Dir> dirs(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) {
      const Dir d = pieces[indices[k]].dir;
      if (d != Dir::Neutral) {
        dirs[k] = d;
        continue;
      }
      // Looks for the nearest strong piece on both sides, with the paragraph's direction standing
      // in at the ends of the line. A space between two Arabic words becomes right-to-left; one
      // between an Arabic and a Latin word takes the paragraph's direction.
      Dir before = paragraph, after = paragraph;
      for (std::size_t j = k; j-- > 0;)
        if (pieces[indices[j]].dir != Dir::Neutral) {
          before = pieces[indices[j]].dir;
          break;
        }
      for (std::size_t j = k + 1; j < indices.size(); ++j)
        if (pieces[indices[j]].dir != Dir::Neutral) {
          after = pieces[indices[j]].dir;
          break;
        }
      dirs[k] = before == after ? before : paragraph;
    }
    // Neighbouring pieces of one style and direction are shaped together.
    Line line;
    for (std::size_t k = 0; k < indices.size(); ++k) {
      const Piece& p = pieces[indices[k]];
      const bool rtl = dirs[k] == Dir::Rtl;
      // Joining matters because letters are shaped by their neighbours and a segment becomes one
      // texture. A segment is blank only while all its pieces are spaces.
      if (!line.segments.empty() && line.segments.back().run == p.run && line.segments.back().rtl == rtl) {
        line.segments.back().text += p.text;
        line.segments.back().blank = line.segments.back().blank && p.space;
      } else {
        Segment s;
        s.text = p.text;
        s.run = p.run;
        s.rtl = rtl;
        s.blank = p.space;
        line.segments.push_back(std::move(s));
      }
    }
    // Visual order: a right-to-left line is read from the right, with left-to-right stretches kept in order.
    auto& segs = line.segments;
    auto reverseRuns = [&segs](bool rtlRuns) {
      std::size_t k = 0;
      while (k < segs.size()) {
        if (segs[k].rtl != rtlRuns) {
          ++k;
          continue;
        }
        std::size_t end = k;
        while (end < segs.size() && segs[end].rtl == rtlRuns) ++end;
        std::reverse(segs.begin() + static_cast<std::ptrdiff_t>(k), segs.begin() + static_cast<std::ptrdiff_t>(end));
        k = end;
      }
    };
    // In a right-to-left paragraph the order A, x, y, B, with x and y left-to-right, is first
    // reversed to B, y, x, A; turning the left-to-right stretch back gives B, x, y, A. In a
    // left-to-right paragraph only the right-to-left stretches are reversed.
    if (paragraph == Dir::Rtl) {
      std::reverse(segs.begin(), segs.end());
      reverseRuns(false);
    } else {
      reverseRuns(true);
    }
    float lineAscent = 0.0f, lineSkip = 0.0f;
    for (Segment& s : segs) {
      const Style style = RunStyle(text, layout.runs[static_cast<std::size_t>(s.run)], unit);
      lineAscent = std::max(lineAscent, Ascent(style));
      lineSkip = std::max(lineSkip, LineSkip(style));
    }
    // A line with nothing on it, as between two line breaks, still gets the height of the label's
    // first run.
    if (segs.empty()) {
      lineAscent = Ascent(baseStyle);
      lineSkip = LineSkip(baseStyle);
    }
    float x = 0.0f;
    for (Segment& s : segs) {
      const Style style = RunStyle(text, layout.runs[static_cast<std::size_t>(s.run)], unit);
      // Measured again because the joined text can differ in width from the sum of its pieces.
      s.width = TextWidth(s.text, style, s.rtl);
      s.height = LineSkip(style);
      s.x = x;
      // Lowers smaller text so that the line shares one baseline: ascents of 38 and 19 put the
      // smaller segment 19 down.
      s.y = lineAscent - Ascent(style);
      s.ascent = Ascent(style);
      TTF_Font* font = withTextures && !s.blank ? Font(style.px) : nullptr;
      if (font) {
        Prepare(font, style, s.rtl);
        // Rendered in white, so Draw can multiply in a colour and one texture serves whatever
        // colour the label has.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
          s.texture = SDL_CreateTextureFromSurface(_renderer, surface);
          // The surface's real size replaces the measured one, or the texture would be stretched
          // when the two differ.
          s.width = static_cast<float>(surface->w);
          s.height = static_cast<float>(surface->h);
          SDL_FreeSurface(surface);
        }
        if (s.texture) {
          SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
        } else if (!_loggedRenderFailure) {
          _loggedRenderFailure = true;
          core::Log::Warning(std::string("Text: a label could not be drawn: ") + SDL_GetError());
        }
      }
      x += s.width;
    }
    line.width = x;
    line.top = y;
    line.height = lineSkip * spacing;
    y += line.height;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
  }
  layout.height = y;
  // An empty text has no runs, but the loop above still counted one empty line.
  if (layout.runs.empty()) layout.height = 0.0f;
  return layout;
}

// Has to run before a layout leaves the map, as EndFrame and the destructor do. Clearing the
// pointer makes a second call harmless.
void TextPainter::DestroyLayout(Layout& layout) {
  for (Line& line : layout.lines)
    for (Segment& s : line.segments)
      if (s.texture) {
        SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
        ++_texturesDropped;
      }
}

// At unit 1 font pixels equal the label's units, so the result needs no conversion, and without
// textures there is nothing to free. It wraps only if the label asks for it and maxWidth is above
// 0.
engine::Vector2 TextPainter::Measure(const gui::Text& text, float maxWidth) {
  const bool wrap = maxWidth > 0.0f && text.horizontalOverflow == gui::Text::HorizontalWrapMode::Wrap;
  Layout layout = BuildLayout(text, 1.0f, wrap ? maxWidth : 0.0f, false);
  return {layout.width, layout.height};
}

TextPainter::Placement TextPainter::Place(const gui::Text& text) {
  Placement p;
  const gui::RectTransform& rt = text.rectTransform();
  const engine::Rect rect = rt.GetRect();
  // The root of the area scale gives one figure even when x and y are scaled differently: 2 by 0.5
  // counts as 1.
  const float scale = std::sqrt(std::fabs(rt.LocalToScreen().Determinant()));
  // A label that is empty or scaled to almost nothing gets a placement without a layout, which
  // Draw and CharacterBoxes check for.
  if (scale < 1e-4f || text.GetText().empty()) return p;
  const int fontSize = std::max(1, text.fontSize);
  const int basePx = Quantise(static_cast<float>(fontSize) * scale);
  // Font pixels per unit of the label, taken from the rounded size. Font size 20 at scale 1.25
  // asks for 25 and gets 26, so the unit is 1.3, and the label's transform shrinks the result
  // slightly when it is drawn.
  p.unit = static_cast<float>(basePx) / static_cast<float>(fontSize);
  const bool wrap = text.horizontalOverflow == gui::Text::HorizontalWrapMode::Wrap;
  const int wrapPx = wrap ? std::max(1, static_cast<int>(std::lround(rect.width * p.unit))) : 0;

  // Alignment, vertical overflow and the label's own colour are left out because they are applied
  // after the lookup, so labels that differ only in those share a layout. The text comes last,
  // where its characters cannot be taken for one of the other fields.
  std::string key;
  key.reserve(text.GetText().size() + 48);
  key += text.ReadsMarkup() ? 'M' : 'P';
  key += text.rightToLeft ? 'R' : 'L';
  key += std::to_string(basePx) + '/' + std::to_string(static_cast<int>(text.fontStyle)) + '/' + std::to_string(wrapPx) + '/' +
         std::to_string(std::lround(text.lineSpacing * 100.0f)) + '|';
  key += text.GetText();
  auto it = _layouts.find(key);
  if (it == _layouts.end()) it = _layouts.emplace(key, BuildLayout(text, p.unit, static_cast<float>(wrapPx), HasFont())).first;
  // The pointer is good until EndFrame drops the entry, so a placement must not be kept across
  // frames.
  p.layout = &it->second;
  p.layout->lastUsed = _frame;

  const float blockHeight = p.layout->height / p.unit;
  // y grows upwards here. With a rect from 0 to 100, a block 40 high and a fraction of 0.5, the
  // top is 100 - 60 * 0.5 = 70.
  p.top = rect.y + rect.height - (rect.height - blockHeight) * gui::VerticalFractionFromTop(text.alignment);
  const float hfrac = gui::HorizontalFraction(text.alignment);
  const bool truncate = text.verticalOverflow == gui::Text::VerticalWrapMode::Truncate;
  for (std::size_t li = 0; li < p.layout->lines.size(); ++li) {
    const Line& line = p.layout->lines[li];
    // The first line is shown even if it does not fit; later ones must fit whole, give or take
    // half a unit. lineLeft then has fewer entries than the layout has lines, and the callers loop
    // over lineLeft to skip the rest.
    if (truncate && li > 0 && (line.top + line.height) / p.unit > rect.height + 0.5f) break;
    p.lineLeft.push_back(rect.x + (rect.width - line.width / p.unit) * hfrac);
  }
  return p;
}

// Gives the left and right edge of each character that is not a space, in font pixels from the
// segment's left. Worked out on first use and then kept in the segment.
const std::vector<std::pair<float, float>>& TextPainter::Spans(const gui::Text& text, const Layout& layout, Segment& s, float unit) {
  if (s.spansReady) return s.spans;
  s.spansReady = true;
  if (s.blank) return s.spans;
  const Style style = RunStyle(text, layout.runs[static_cast<std::size_t>(s.run)], unit);
  // Widths come from growing prefixes and not from single characters, since shaping changes a
  // letter beside its neighbours. If the text measures 100 but was drawn 102 wide, the edges are
  // scaled by 1.02.
  const float whole = TextWidth(s.text, style, s.rtl);
  // Each prefix is measured as it is shaped, then fitted to the drawn width.
  const float fit = whole > 0.0f ? s.width / whole : 1.0f;
  float before = 0.0f;
  for (std::size_t pos = 0; pos < s.text.size();) {
    const char32_t c = text::Utf8::Next(s.text, pos);
    const float after = TextWidth(s.text.substr(0, pos), style, s.rtl) * fit;
    if (c != U' ' && c != U'\t') {
      // Right-to-left text starts at the right edge: in a segment 100 wide, a first character of
      // 12 spans 88 to 100.
      if (s.rtl) s.spans.emplace_back(s.width - after, s.width - before);
      else s.spans.emplace_back(before, after);
    }
    before = after;
  }
  return s.spans;
}

std::vector<gui::CharacterBox> TextPainter::CharacterBoxes(const gui::Text& text) {
  std::vector<gui::CharacterBox> boxes;
  Placement p = Place(text);
  if (!p.layout) return boxes;
  // Boxes come line by line, then segment by segment in visual order, leaving out spaces. Draw
  // counts characters the same way, so a warp's index matches the box with that index.
  for (std::size_t li = 0; li < p.lineLeft.size(); ++li) {
    Line& line = p.layout->lines[li];
    for (Segment& s : line.segments) {
      const float left = p.lineLeft[li] + s.x / p.unit;
      const float baseline = p.top - (line.top + s.y + s.ascent) / p.unit;
      for (const auto& [a, b] : Spans(text, *p.layout, s, p.unit)) boxes.push_back({left + a / p.unit, left + b / p.unit, baseline});
    }
  }
  return boxes;
}

void TextPainter::Draw(const gui::Text& text, float alpha, int screenHeight, DrawList& out) {
  Placement p = Place(text);
  if (!p.layout) return;
  Layout& layout = *p.layout;
  const float unit = p.unit;
  const gui::Affine2D& m = text.rectTransform().LocalToScreen();
  const std::vector<gui::CharacterWarp>& warps = text.CharacterWarps();
  std::size_t character = 0;

  const engine::Color base = text.EffectiveColor();
  const engine::Color tint = text.TintColor();
  for (std::size_t li = 0; li < p.lineLeft.size(); ++li) {
    Line& line = layout.lines[li];
    const float x0 = p.lineLeft[li];
    for (Segment& s : line.segments) {
      if (s.blank) continue;
      const gui::RichTextRun& run = layout.runs[static_cast<std::size_t>(s.run)];
      // A colour from markup replaces the label's but keeps the label's alpha, so fading the label
      // fades coloured words too.
      engine::Color color = run.color ? engine::Color{run.color->r * tint.r, run.color->g * tint.g, run.color->b * tint.b,
                                                      run.color->a * tint.a * text.color.a}
                                      : base;
      color.a *= alpha;
      // Turns font pixels measured down from the block's top into label units with y up; t is the
      // segment's top edge.
      const float l = x0 + s.x / unit, t = p.top - (line.top + s.y) / unit;
      const float w = s.width / unit, h = s.height / unit;
      if (s.texture && !warps.empty()) {
        // A bent label: each character is its own slice of the segment, turned about the middle of its
        // baseline and lifted.
        const float baseline = t - s.ascent / unit;
        for (const auto& [a, b] : Spans(text, layout, s, unit)) {
          const gui::CharacterWarp warp = character < warps.size() ? warps[character] : gui::CharacterWarp{};
          // Counted before the skip below, or the warps of later characters would shift onto the
          // wrong letters.
          ++character;
          if (color.a <= 0.002f || s.width <= 0.0f) continue;
          const float cl = l + a / unit, cr = l + b / unit, mid = (cl + cr) * 0.5f;
          const float radians = warp.degrees * 0.017453292519943295f;
          const float cs = std::cos(radians), sn = std::sin(radians);
          // Turns the point about the middle of the character's baseline, then lifts it, all
          // before the label's own transform. At 90 degrees a point 1 right of the middle ends up
          // 1 above it, so positive angles turn anticlockwise.
          auto bend = [&](float x, float y) {
            const float dx = x - mid, dy = y - baseline;
            return m.Apply({mid + dx * cs - dy * sn, baseline + dx * sn + dy * cs + warp.lift});
          };
          const engine::Vector2 corners[4] = {bend(cl, t - h), bend(cl, t), bend(cr, t), bend(cr, t - h)};
          // The slice is cut by share of the width: a span from 20 to 30 in a segment of 100 uses
          // 0.2 to 0.3 of the texture.
          SdlDraw::Quad(out, s.texture, corners, a / s.width, 0, b / s.width, 1, SdlDraw::ToSdl(color), screenHeight);
        }
        continue;
      }
      // Segments that are not bent still move the count on, so the next bent one finds its warps.
      if (!warps.empty()) character += Spans(text, layout, s, unit).size();
      if (color.a <= 0.002f) continue;
      if (s.texture) {
        const engine::Vector2 corners[4] = {m.Apply({l, t - h}), m.Apply({l, t}), m.Apply({l + w, t}), m.Apply({l + w, t - h})};
        SdlDraw::Quad(out, s.texture, corners, 0, 0, 1, 1, SdlDraw::ToSdl(color), screenHeight);
      } else {
        // No font: a box where each word would be.
        color.a *= 0.45f;
        // Trims a fifth off the top and bottom, so boxes on neighbouring lines stay apart.
        const float inset = h * 0.2f;
        const engine::Vector2 corners[4] = {m.Apply({l, t - h + inset}), m.Apply({l, t - inset}), m.Apply({l + w, t - inset}),
                                            m.Apply({l + w, t - h + inset})};
        SdlDraw::Quad(out, _white, corners, 0, 0, 1, 1, SdlDraw::ToSdl(color), screenHeight);
      }
    }
  }
}

void TextPainter::EndFrame() {
  ++_frame;
  // Old layouts are looked for once in 60 frames. One last used at frame 59 or at frame 0 goes at
  // frame 180, so an unused layout stays for 121 to 180 frames.
  if (_frame % 60 != 0) return;
  for (auto it = _layouts.begin(); it != _layouts.end();) {
    if (it->second.lastUsed < _frame - 120) {
      DestroyLayout(it->second);
      it = _layouts.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tilvane::render
