/*
 * Turns label markup into runs of text that share one style. Parse walks the input once and asks
 * ReadTag at each '<' whether a known tag starts there; an accepted tag changes the style counters
 * and stacks, and anything else is copied through as text. Strip joins the text of Parse's runs,
 * so both agree on what counts as a tag. Escape goes the other way and wraps each '<' so that
 * Parse gives it back as a literal.
 */
#include "platform/gui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace tilvane::gui {
namespace {

enum class TagKind { None, Bold, Italic, Color, Size, NoParse };

struct Tag {
  TagKind kind = TagKind::None;
  bool closing = false;
  std::string_view value;
  std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Quotes come off only when both ends carry the same one, so "red" in quotes and red alone give
// the same colour. A leading '#' commits the value to hex: exactly 6 or 8 digits, checked here
// before FromHex sees them, with no falling back to the names.
std::optional<engine::Color> ParseColor(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    for (std::size_t i = 1; i < value.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return std::nullopt;
    const std::string hex(value);
    return engine::Color::FromHex(hex.c_str());
  }
  struct Named {
    const char* name;
    engine::Color color;
  };
  static const Named names[] = {
      {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},       {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"lime", {0, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},
  };
  for (const auto& n : names)
    if (EqualsIgnoreCase(value, n.name)) return n.color;
  return std::nullopt;
}

std::optional<int> ParseSize(std::string_view value) {
  // Four digits at most keep n at 9999 or below, so the sum cannot overflow. Signs, spaces and
  // units fail the digit test.
  if (value.empty() || value.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : value) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n <= 0) return std::nullopt;
  return n;
}

// The tag starting at text[pos] == '<', if it is one we read.
Tag ReadTag(std::string_view text, std::size_t pos) {
  Tag tag;
  const std::size_t end = text.find('>', pos + 1);
  // A '<' whose '>' is missing or more than 64 bytes away is plain text; the returned tag still
  // has kind None.
  if (end == std::string_view::npos || end - pos > 64) return tag;
  std::string_view body = text.substr(pos + 1, end - pos - 1);
  tag.length = end - pos + 1;
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body, value;
  if (const auto eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
  }
  // A closing tag carries no value, so </color=red> is not a tag.
  if (tag.closing && !value.empty()) return {};
  if (EqualsIgnoreCase(name, "b")) tag.kind = TagKind::Bold;
  else if (EqualsIgnoreCase(name, "i")) tag.kind = TagKind::Italic;
  else if (EqualsIgnoreCase(name, "color")) tag.kind = TagKind::Color;
  else if (EqualsIgnoreCase(name, "size")) tag.kind = TagKind::Size;
  else if (EqualsIgnoreCase(name, "noparse")) tag.kind = TagKind::NoParse;
  else return {};
  const bool takesValue = tag.kind == TagKind::Color || tag.kind == TagKind::Size;
  // Opening color and size tags need a value and the others must not have one: <color> and <b=1>
  // both come back as None.
  if (!tag.closing && takesValue != !value.empty()) return {};
  tag.value = value;
  return tag;
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view markup) {
  std::vector<RichTextRun> runs;
  // Counters and stacks make nesting work: in <b><b>x</b>y</b> the y is still bold, and closing a
  // colour or size brings back the one around it.
  int bold = 0, italic = 0;
  std::vector<engine::Color> colors;
  std::vector<int> sizes;
  bool noparse = false;
  RichTextRun current;

  auto style = [&](RichTextRun& run) {
    run.bold = bold > 0;
    run.italic = italic > 0;
    run.color = colors.empty() ? std::nullopt : std::optional<engine::Color>(colors.back());
    run.size = sizes.empty() ? 0 : sizes.back();
  };
  auto flush = [&] {
    if (!current.text.empty()) {
      // Tags that cancel out must not split a run: in a<b></b>c the c has the same style as the
      // stored a, so the two become one run, ac.
      if (!runs.empty() && runs.back().bold == current.bold && runs.back().italic == current.italic &&
          runs.back().color == current.color && runs.back().size == current.size)
        runs.back().text += current.text;
      else
        runs.push_back(current);
    }
    current.text.clear();
  };
  style(current);

  std::size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const Tag tag = ReadTag(markup, i);
      bool consumed = false;
      // Between the noparse tags only the closing one acts; every other tag stays as text.
      if (noparse) {
        if (tag.kind == TagKind::NoParse && tag.closing) {
          noparse = false;
          consumed = true;
        }
      } else if (tag.kind != TagKind::None) {
        consumed = true;
        switch (tag.kind) {
          case TagKind::Bold:
            if (!tag.closing) ++bold;
            else if (bold > 0) --bold;
            else consumed = false;
            break;
          case TagKind::Italic:
            if (!tag.closing) ++italic;
            else if (italic > 0) --italic;
            else consumed = false;
            break;
          case TagKind::Color:
            if (tag.closing) {
              consumed = !colors.empty();
              if (consumed) colors.pop_back();
            } else if (auto c = ParseColor(tag.value)) {
              colors.push_back(*c);
            } else {
              consumed = false;
            }
            break;
          case TagKind::Size:
            if (tag.closing) {
              consumed = !sizes.empty();
              if (consumed) sizes.pop_back();
            } else if (auto s = ParseSize(tag.value)) {
              sizes.push_back(*s);
            } else {
              consumed = false;
            }
            break;
          case TagKind::NoParse:
            if (tag.closing) consumed = false;
            else noparse = true;
            break;
          case TagKind::None:
            break;
        }
      }
      if (consumed) {
        // The buffered text belongs to the style before this tag, so it has to be flushed before
        // style() overwrites that style.
        flush();
        style(current);
        i += tag.length;
        continue;
      }
    }
    // Only the '<' of a refused tag is copied before scanning goes on at the next byte, so in
    // <x<b> the inner <b> is still found.
    current.text += markup[i];
    ++i;
  }
  flush();
  return runs;
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  for (const auto& run : Parse(markup)) out += run.text;
  return out;
}

std::string RichText::Escape(std::string_view plain) {
  std::string out;
  out.reserve(plain.size());
  for (char c : plain) {
    // Within the wrapper, the middle '<' reads up to the next '>' as an unknown name, so Parse
    // copies it as text and then meets the closing tag.
    if (c == '<') out += "<noparse><</noparse>";
    else out += c;
  }
  return out;
}

}  // namespace tilvane::gui
