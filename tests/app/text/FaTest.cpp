#include <gtest/gtest.h>

#include <string>

#include "app/text/Fa.h"
#include "platform/text/Utf8.h"

namespace tilvane::app {
namespace {

std::string U8(std::u32string_view codePoints) { return text::Utf8::Encode(codePoints); }

// Shows code points as U+XXXX so a mismatch names the wrong form.
std::string Codes(const std::string& utf8) {
  std::string out;
  for (char32_t c : text::Utf8::Decode(utf8)) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

struct ShapingCase {
  const char* name;
  std::u32string input;
  std::u32string visual;
};

// Expected forms worked out from the Arabic Presentation Forms tables, then read right to left.
TEST(FaTest, WordsBecomeTheirJoinedFormsInVisualOrder) {
  const std::vector<ShapingCase> cases = {
      // seen initial, lam medial, alef final, meem alone (alef never joins forward)
      {"salam", U"\u0633\u0644\u0627\u0645", U"\u0645\uFE8E\uFEE0\uFEB3"},
      {"bar", U"\u0628\u0627\u0631", U"\u0631\uFE8E\uFE91"},
      {"perspolis", U"\u067E\u0631\u0633\u067E\u0648\u0644\u06CC\u0633",
       U"\uFEB2\uFBFF\uFEDF\uFEEE\uFB59\uFEB3\uFEAE\uFB58"},
      // keheh and tcheh take their Presentation Forms-A shapes
      {"kuchak", U"\u06A9\u0648\u0686\u06A9", U"\uFB8F\uFB7C\uFEEE\uFB90"},
      // jeh is right-joining, gaf dual-joining
      {"mozhgan", U"\u0645\u0698\u06AF\u0627\u0646", U"\u0646\uFE8E\uFB94\uFB8B\uFEE3"},
      // lam and alef keep their own forms: no ligature
      {"la", U"\u0644\u0627", U"\uFE8E\uFEDF"},
      // a lone beh keeps its own code, a lone yeh takes its isolated form
      {"lone beh", U" \u0628 ", U" \u0628 "},
      {"lone yeh", U"\u064A", U"\uFEF1"},
      {"lone teh marbuta", U"\u0629", U"\uFE93"},
      // the zero-width non-joiner breaks the join and stays between the two parts
      {"zwnj", U"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
       U"\uFEE2\uFEEB\uFE8D\uFEEE\uFEA7\u200C\uFBFD\uFEE3"},
      // vowel marks are transparent to joining and follow their letter
      {"fatha", U"\u0628\u064E", U"\u0628\u064E"},
      {"bar with fatha", U"\u0628\u064E\u0627\u0631", U"\u0631\uFE8E\uFE91\u064E"},
      {"shadda and kasra", U"\u0645\u0651\u0650\u0646", U"\uFEE6\uFEE3\u0651\u0650"},
      {"superscript alef", U"\u0644\u0670\u0647", U"\uFEEA\uFEDF\u0670"},
      {"mark with no letter", U"\u064E\u0628", U"\u0628\u064E"},
      // the run after the word keeps its own order and stands at the visual start
      {"level number", U"\u0633\u0637\u062D 12", U" \u0661\u0662\uFEA2\uFEC4\uFEB3"},
      // Persian digits keep their order too
      {"persian digits", U"\u0633\u0637\u062D \u06F1\u06F2", U" \u06F1\u06F2\uFEA2\uFEC4\uFEB3"},
      {"arabic-indic digits", U"\u0661\u0662\u0663", U"\u0661\u0662\u0663"},
      {"latin word", U"\u0645\u0646 VIP", U" VIP\uFEE6\uFEE3"},
      {"latin only", U"Level 5!", U"Level \u0665!"},
      {"letters of presentation forms-A are not Persian", U"\uFB56a", U"\uFB56a"},
      {"empty", U"", U""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Codes(LogicalToVisual(U8(c.input))), Codes(U8(c.visual))) << c.name;
  }
}

TEST(FaTest, LinesAreConvertedOneByOne) {
  const std::string word = U8(U"\u0628\u0627\u0631");
  const std::string visual = U8(U"\u0631\uFE8E\uFE91");
  const std::string beh = U8(U"\u0628");
  EXPECT_EQ(Fa::faConvert(word + "\r\n" + beh), visual + "\n" + beh);
  EXPECT_EQ(Fa::faConvert(word + "\r" + beh + "\n"), visual + "\n" + beh);
  EXPECT_EQ(Fa::faConvert(word + "\n\n" + beh), visual + "\n\n" + beh);
  EXPECT_EQ(Fa::faConvert("\n"), "");
  // Letters at a line's edge do not join across the break.
  EXPECT_EQ(Codes(Fa::faConvert(U8(U"\u0628\n\u0628"))), Codes(U8(U"\u0628\n\u0628")));
}

TEST(FaTest, ConvertCharPicksThePositionFromTheNeighbours) {
  struct Case {
    char32_t previous, current, next, expected;
  };
  const std::vector<Case> cases = {
      {0, U'\u0628', 0, U'\u0628'},                // own key: own code when alone
      {0, U'\uFE8F', 0, U'\uFE8F'},                // isolated form's key
      {U'\u0628', U'\u0628', 0, U'\uFE90'},        // final
      {0, U'\u0628', U'\u0628', U'\uFE91'},        // initial
      {U'\u0628', U'\u0628', U'\u0628', U'\uFE92'},  // medial
      {U'\u0627', U'\u0628', U'\u0628', U'\uFE91'},  // alef before does not join
      {U'\u0628', U'\u0627', U'\u0628', U'\uFE8E'},  // right-joining: medial repeats final
      {0, U'\u0643', 0, U'\uFED9'},                // kaf alone: isolated form
      {0, U'\u0621', 0, U'\u0621'},                // hamza has no forms
      {U'\u0628', 'x', U'\u0628', 'x'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<unsigned>(Fa::convertChar(c.previous, c.current, c.next)),
              static_cast<unsigned>(c.expected))
        << std::hex << static_cast<unsigned>(c.previous) << " " << static_cast<unsigned>(c.current) << " "
        << static_cast<unsigned>(c.next);
  }
}

TEST(FaTest, TablesHoldEveryLetterUnderBothKeys) {
  EXPECT_EQ(Fa::charStorage().size(), 82u);
  EXPECT_EQ(Fa::boolStorage().size(), 82u);
  EXPECT_EQ(Fa::boolStorage().at(U'\u0627'), (Fa::Joins{false, true}));
  EXPECT_EQ(Fa::boolStorage().at(U'\uFB92'), (Fa::Joins{true, true}));
  // Only position 0 of the own key differs: an alef with madda before a joining letter takes its isolated form.
  EXPECT_EQ(Fa::charStorage().at(U'\u0622'), (Fa::Forms{U'\u0622', U'\uFE82', U'\uFE81', U'\uFE82'}));
  EXPECT_EQ(Fa::charStorage().at(U'\uFE81'), (Fa::Forms{U'\uFE81', U'\uFE82', U'\uFE81', U'\uFE82'}));
}

TEST(FaTest, IsFarsiCoversTheArabicBlockAndFormsB) {
  for (char32_t c : {U'\u0600', U'\u06FF', U'\u0660', U'\uFE70', U'\uFEFF'}) EXPECT_TRUE(Fa::isFarsi(c));
  for (char32_t c : {U'a', U'1', U' ', U'\u200C', U'\uFB50', U'\uFDFF', U'\u05FF'}) EXPECT_FALSE(Fa::isFarsi(c));
}

TEST(FaTest, BrokenTextIsReadWithoutFailing) {
  EXPECT_EQ(Fa::faConvert("\xff" "1"), U8(U"\uFFFD\u0661"));
}

}  // namespace
}  // namespace tilvane::app
