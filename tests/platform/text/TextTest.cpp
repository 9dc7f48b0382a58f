/*
 * Checks the text helpers: decoding, repairing and cutting UTF-8, trimming and comparing strings,
 * and filling in patterns and grouping digits. The tests mostly compare a call's result with a
 * literal, and one Persian string serves several of them, so its length and word offsets are built
 * into the expected numbers. Faulty input is expected to give a result rather than an error:
 * invalid bytes turn into replacement characters, and bad patterns keep their text and log a
 * warning.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

namespace tilvane::text {
namespace {

const std::string kPersian = "سلام دنیا، بازی تیلوانه";  // Arabic-script letters, a space and a comma
// U+FFFD as its three UTF-8 bytes.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8Test, PersianTextRoundTripsThroughCodePoints) {
  const std::u32string codePoints = Utf8::Decode(kPersian);
  EXPECT_EQ(codePoints.size(), 23u);
  EXPECT_EQ(codePoints[0], U'\u0633');  // seen
  EXPECT_EQ(Utf8::Length(kPersian), 23u);
  EXPECT_EQ(Utf8::Encode(codePoints), kPersian);
  EXPECT_TRUE(Utf8::IsValid(kPersian));
  EXPECT_EQ(Utf8::MakeValid(kPersian), kPersian);

  // Every plane: one, two, three and four bytes.
  const std::u32string mixed = U"a\u00E9\u06CC\u200C\U0001F600";
  const std::string encoded = Utf8::Encode(mixed);
  // Twelve bytes for five code points: a takes 1, the two letters after it 2 each, the zero width
  // non-joiner 3 and the emoji 4.
  EXPECT_EQ(encoded.size(), 1u + 2 + 2 + 3 + 4);
  EXPECT_EQ(Utf8::Decode(encoded), mixed);
}

TEST(Utf8Test, SubstringCutsByCodePointsAndClampsAtTheEnd) {
  EXPECT_EQ(Utf8::Substring(kPersian, 0, 4), "سلام");
  EXPECT_EQ(Utf8::Substring(kPersian, 5, 4), "دنیا");
  // Offsets count code points, not bytes: 4 letters, a space, 4 letters, a comma, a space, 4
  // letters and a space make 16. The last word has 7, so a count of 100 gives the same result as
  // no count.
  EXPECT_EQ(Utf8::Substring(kPersian, 16), "تیلوانه");
  EXPECT_EQ(Utf8::Substring(kPersian, 16, 100), "تیلوانه");
  EXPECT_EQ(Utf8::Substring(kPersian, 100, 2), "");
  EXPECT_EQ(Utf8::Substring(kPersian, 3, 0), "");
}

// The length is in code points after the repair, so each replacement character counts as one.
struct InvalidCase {
  const char* name;
  std::string bytes;
  std::string repaired;
  std::size_t length;
};

TEST(Utf8Test, InvalidBytesAreReplacedOnePerMaximalRun) {
  const std::string r = kReplacement;
  // Bytes that could begin a valid sequence are replaced together, so E2 82 before x gives one
  // replacement. In E0 80 AF the second byte may not follow the first, so each byte gets its own,
  // three in all. Some literals are split because a hex escape would otherwise swallow a following
  // letter such as b.
  const std::vector<InvalidCase> cases = {
      {"stray continuation", "a\x80" "b", "a" + r + "b", 3},
      {"truncated at the end", "\xD8", r, 1},
      {"truncated three-byte before ASCII", "\xE2\x82" "x", r + "x", 2},
      {"overlong slash", "\xC0\xAF", r + r, 2},
      {"overlong three-byte", "\xE0\x80\xAF", r + r + r, 3},
      {"surrogate", "\xED\xA0\x80", r + r + r, 3},
      {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r, 4},
      {"invalid lead byte", "\xFF" "ok", r + "ok", 3},
      {"Persian letter cut in half", "\xD8\xB3\xD9", "\xD8\xB3" + r, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Utf8::IsValid(c.bytes));
    EXPECT_EQ(Utf8::MakeValid(c.bytes), c.repaired);
    EXPECT_TRUE(Utf8::IsValid(Utf8::MakeValid(c.bytes)));
    EXPECT_EQ(Utf8::Length(c.bytes), c.length);
    // Decoding, MakeValid and Substring must all repair the same bytes in the same way.
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(c.bytes)), c.repaired);
    EXPECT_EQ(Utf8::Substring(c.bytes, 0), c.repaired);
  }
  // A replacement character that is really in the text is valid.
  EXPECT_TRUE(Utf8::IsValid("x" + r));
  // Code points that UTF-8 cannot carry are written as replacement characters.
  EXPECT_EQ(Utf8::Encode(std::u32string{char32_t{0xD800}, char32_t{0x110000}}), r + r);
}

TEST(StringsTest, TrimRemovesUnicodeSpaceButKeepsZeroWidthNonJoiner) {
  EXPECT_EQ(Strings::Trim("  \t\nabc \r\n"), "abc");
  EXPECT_EQ(Strings::Trim("\u00A0\u3000" + kPersian + "\u2003"), kPersian);
  // The zero width non-joiner is part of Persian spelling, not space, so it stays even at the
  // ends.
  EXPECT_EQ(Strings::Trim("\u200Cمی\u200C"), "\u200Cمی\u200C");
  EXPECT_EQ(Strings::Trim(" \t "), "");
  EXPECT_EQ(Strings::TrimStart("  a b  "), "a b  ");
  EXPECT_EQ(Strings::TrimEnd("  a b  "), "  a b");
}

TEST(StringsTest, CaseInsensitiveCompareFoldsAsciiOnly) {
  EXPECT_TRUE(Strings::EqualsIgnoreCase("LevelNumber", "levelnumber"));
  EXPECT_FALSE(Strings::EqualsIgnoreCase("level", "levels"));
  // These two differ only in case but lie outside ASCII, so they count as different.
  EXPECT_FALSE(Strings::EqualsIgnoreCase("\u00C9", "\u00E9"));
  EXPECT_EQ(Strings::CompareIgnoreCase("Apple", "apple"), 0);
  EXPECT_LT(Strings::CompareIgnoreCase("apple", "Banana"), 0);
  EXPECT_GT(Strings::CompareIgnoreCase("b", "A"), 0);
  // When one string is the beginning of the other, the shorter sorts first.
  EXPECT_LT(Strings::CompareIgnoreCase("ab", "ABC"), 0);
}

// Shows that Format can print a type through its ToString, which here calls Format itself.
struct Cell {
  int x, y;
  std::string ToString() const { return Format("({0}, {1})", x, y); }
};

TEST(FormatTest, PositionalPlaceholders) {
  EXPECT_EQ(Format("{0} and {1}", "bombs", 3), "bombs and 3");
  EXPECT_EQ(Format("transition_{0}_to_{1}", 3, 2), "transition_3_to_2");
  EXPECT_EQ(Format("{1}{0}{1}", std::string("a"), 'b'), "bab");
  EXPECT_EQ(Format("{0} {1} {2}", 1.5f, 0.1, true), "1.5 0.1 True");
  EXPECT_EQ(Format("cell {0}", Cell{3, -1}), "cell (3, -1)");
  // Doubled braces stand for literal ones, so the first 0 is plain text and only the last
  // placeholder takes the argument.
  EXPECT_EQ(Format("{{0}} is {0}", kPersian), "{0} is " + kPersian);
  EXPECT_EQ(Format("{0:N0} coins", 1234567), "1,234,567 coins");
  EXPECT_EQ(Format("{0:n2}", 1234.5), "1,234.50");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(FormatTest, FaultyPatternsKeepTheirTextAndWarn) {
  core::LogCapture log;
  EXPECT_EQ(Format("{0} of {1}", 5), "5 of {1}");
  EXPECT_EQ(Format("{x} and {0}", 1), "{x} and 1");
  EXPECT_EQ(Format("{-1}{}", 1), "{-1}{}");
  EXPECT_EQ(Format("open {0", 1), "open {0");
  EXPECT_EQ(Format("lone } brace", 1), "lone } brace");
  // Five calls give five warnings: a pattern warns once even when, like the third, it has two bad
  // placeholders.
  EXPECT_EQ(log.Count(core::LogLevel::Warning), 5u);
  EXPECT_TRUE(log.Contains("has no argument"));
}

TEST(FormatTest, ThousandsSeparators) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Rounding comes before grouping, so 999.996 with two decimals becomes 1000.00 and gains a
  // separator. A negative value that rounds to zero loses its sign. The smallest 64-bit integer is
  // listed because its magnitude does not fit its own type.
  const std::vector<Case> cases = {
      {FormatNumber(std::int64_t{0}), "0"},
      {FormatNumber(std::int64_t{999}), "999"},
      {FormatNumber(std::int64_t{1000}), "1,000"},
      {FormatNumber(std::int64_t{-1234567}), "-1,234,567"},
      {FormatNumber(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
      {FormatNumber(std::uint64_t{18446744073709551615u}), "18,446,744,073,709,551,615"},
      {FormatNumber(1234567.891, 2), "1,234,567.89"},
      {FormatNumber(999.996, 2), "1,000.00"},
      {FormatNumber(-0.001, 1), "0.0"},
      {FormatNumber(12345.0, 0, "\u066C"), "12\u066C345"},
      {FormatNumber(std::nan(""), 2), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace tilvane::text
