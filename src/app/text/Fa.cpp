#include "app/text/Fa.h"

#include <algorithm>
#include <vector>

#include "platform/text/Utf8.h"

namespace tilvane::app {
namespace {

struct Letter {
  char32_t code;
  Fa::Forms forms;  // isolated, final, initial, medial
  bool dualJoining;
  // Letters whose own key gives their isolated presentation form at position 0 instead of their own code.
  bool isolatedFormFirst;
};

// Right-joining letters have no initial or medial form: positions 2 and 3 repeat isolated and final.
constexpr Letter Dual(char32_t code, char32_t isolated, bool isolatedFirst = false) {
  return {code, {isolated, isolated + 1, isolated + 2, isolated + 3}, true, isolatedFirst};
}
constexpr Letter Right(char32_t code, char32_t isolated, bool isolatedFirst = false) {
  return {code, {isolated, isolated + 1, isolated, isolated + 1}, false, isolatedFirst};
}

constexpr Letter kLetters[] = {
    Dual(U'\u0628', U'\uFE8F'),        // beh
    Dual(U'\u067E', U'\uFB56'),        // peh
    Dual(U'\u062A', U'\uFE95'),        // teh
    Dual(U'\u062B', U'\uFE99'),        // theh
    Dual(U'\u062C', U'\uFE9D'),        // jeem
    Dual(U'\u0686', U'\uFB7A'),        // tcheh
    Dual(U'\u062D', U'\uFEA1'),        // hah
    Dual(U'\u062E', U'\uFEA5'),        // khah
    Dual(U'\u0633', U'\uFEB1'),        // seen
    Dual(U'\u0634', U'\uFEB5'),        // sheen
    Dual(U'\u0635', U'\uFEB9'),        // sad
    Dual(U'\u0636', U'\uFEBD'),        // dad
    Dual(U'\u0637', U'\uFEC1'),        // tah
    Dual(U'\u0638', U'\uFEC5'),        // zah
    Dual(U'\u0639', U'\uFEC9'),        // ain
    Dual(U'\u063A', U'\uFECD'),        // ghain
    Dual(U'\u0641', U'\uFED1'),        // feh
    Dual(U'\u0642', U'\uFED5'),        // qaf
    Dual(U'\u06A9', U'\uFB8E'),        // keheh
    Dual(U'\u06AF', U'\uFB92'),        // gaf
    Dual(U'\u0644', U'\uFEDD'),        // lam
    Dual(U'\u0645', U'\uFEE1'),        // meem
    Dual(U'\u0646', U'\uFEE5'),        // noon
    Dual(U'\u0647', U'\uFEE9'),        // heh
    Dual(U'\u06CC', U'\uFBFC'),        // farsi yeh
    Dual(U'\u064A', U'\uFEF1', true),  // yeh
    Dual(U'\u0643', U'\uFED9', true),  // kaf
    Dual(U'\u0626', U'\uFE89', true),  // yeh with hamza above
    Right(U'\u0627', U'\uFE8D'),        // alef
    Right(U'\u062F', U'\uFEA9'),        // dal
    Right(U'\u0630', U'\uFEAB'),        // thal
    Right(U'\u0631', U'\uFEAD'),        // reh
    Right(U'\u0632', U'\uFEAF'),        // zain
    Right(U'\u0698', U'\uFB8A'),        // jeh
    Right(U'\u0648', U'\uFEED'),        // waw
    Right(U'\u0622', U'\uFE81'),        // alef with madda above
    Right(U'\u0629', U'\uFE93', true),  // teh marbuta
    Right(U'\u0649', U'\uFEEF', true),  // alef maksura
    Right(U'\u0624', U'\uFE85', true),  // waw with hamza above
    Right(U'\u0623', U'\uFE83', true),  // alef with hamza above
    Right(U'\u0625', U'\uFE87', true),  // alef with hamza below
};

struct Tables {
  std::unordered_map<char32_t, Fa::Forms> chars;
  std::unordered_map<char32_t, Fa::Joins> joins;

  Tables() {
    for (const Letter& letter : kLetters) {
      Fa::Forms own = letter.forms;
      if (!letter.isolatedFormFirst) own[0] = letter.code;
      const Fa::Joins flags{letter.dualJoining, true};
      chars.emplace(letter.code, own);
      chars.emplace(letter.forms[0], letter.forms);
      joins.emplace(letter.code, flags);
      joins.emplace(letter.forms[0], flags);
    }
  }
};

const Tables& SharedTables() {
  static const Tables tables;  // immutable once built
  return tables;
}

// Arabic-Indic and Persian digits lie in the Arabic block, but a number reads left to right: they stay in
// the run of other characters instead of being reversed one by one.
bool IsDigitInArabicBlock(char32_t c) { return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9); }

// Harakat, tanwin, shadda, sukun and the other marks of the Arabic block, and the superscript alef.
bool IsVowelMark(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

void AppendReversed(std::u32string& out, std::u32string& run) {
  out.append(run.rbegin(), run.rend());
  run.clear();
}

}  // namespace

const std::unordered_map<char32_t, Fa::Forms>& Fa::charStorage() { return SharedTables().chars; }
const std::unordered_map<char32_t, Fa::Joins>& Fa::boolStorage() { return SharedTables().joins; }

bool Fa::isFarsi(char32_t c) { return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFE70 && c <= 0xFEFF); }

char32_t Fa::convertChar(char32_t previous, char32_t current, char32_t next) {
  const auto& joins = boolStorage();
  const auto before = joins.find(previous);
  const auto after = joins.find(next);
  const int a = before != joins.end() && before->second[0] ? 1 : 0;
  const int b = after != joins.end() && after->second[1] ? 1 : 0;
  const auto& chars = charStorage();
  const auto forms = chars.find(current);
  return forms == chars.end() ? current : forms->second[static_cast<std::size_t>(a + 2 * b)];
}

std::u32string Fa::ConvertLine(std::u32string_view line) {
  std::u32string run;
  std::u32string out;
  out.reserve(line.size());
  std::size_t i = 0;
  while (i < line.size()) {
    if (!isFarsi(line[i]) || IsDigitInArabicBlock(line[i])) {
      run.push_back(line[i]);
      ++i;
      continue;
    }
    // A letter and the vowel marks written after it stay together, marks after their letter, since a mark
    // is drawn over the character before it. The marks are transparent to joining: the letter's neighbours
    // are the nearest characters that are not marks.
    std::size_t end = i + 1;
    while (end < line.size() && IsVowelMark(line[end])) ++end;
    char32_t previous = 0;
    for (std::size_t j = i; j > 0;) {
      if (!IsVowelMark(line[--j])) {
        previous = line[j];
        break;
      }
    }
    const char32_t next = end < line.size() ? line[end] : 0;
    const char32_t form = convertChar(previous, line[i], next);
    AppendReversed(out, run);
    for (std::size_t k = end; k > i + 1;) out.push_back(line[--k]);  // reversed with the rest below
    out.push_back(form);
    i = end;
  }
  AppendReversed(out, run);
  std::reverse(out.begin(), out.end());
  return out;
}

std::string Fa::faConvertLine(std::string_view line) {
  return text::Utf8::Encode(ConvertLine(text::Utf8::Decode(line)));
}

std::string Fa::faConvert(std::string_view input) {
  const std::u32string decoded = text::Utf8::Decode(input);
  std::u32string result;
  result.reserve(decoded.size());
  // Lines as a line reader gives them: "\r\n", "\n" and "\r" end a line, and a break at the very end
  // opens no further line.
  std::size_t start = 0;
  bool first = true;
  while (start < decoded.size()) {
    std::size_t end = start;
    while (end < decoded.size() && decoded[end] != U'\n' && decoded[end] != U'\r') ++end;
    if (!first) result.push_back(U'\n');
    first = false;
    result += ConvertLine(std::u32string_view(decoded).substr(start, end - start));
    if (end < decoded.size() && decoded[end] == U'\r' && end + 1 < decoded.size() && decoded[end + 1] == U'\n') ++end;
    start = end + 1;
  }
  for (char32_t& c : result) {
    if (c >= U'0' && c <= U'9') c = U'\u0660' + (c - U'0');
  }
  return text::Utf8::Encode(result);
}

std::string LogicalToVisual(std::string_view text) { return Fa::faConvert(text); }

}  // namespace tilvane::app
