// The scripted touch keyboard and the utility that asks the player for a line of text with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/TouchScreenKeyboard.h"
#include "platform/gui/TouchScreenKeyboardUtility.h"

namespace tilvane::gui {
namespace {

TEST(TouchScreenKeyboardTest, TheLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
  const struct {
    std::string text;
    int limit;
    std::string kept;
  } cases[] = {{"hello", 3, "hel"},
               {"hello", 0, "hello"},
               {"\xF0\x9F\x98\x80" "ab", 2, "\xF0\x9F\x98\x80"},       // an emoji takes two units
               {"a\xF0\x9F\x98\x80", 2, "a"},                          // half an emoji is left out
               {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", 3, "\xD8\xB3\xD9\x84\xD8\xA7"}};  // Persian letters, one unit each
  for (const auto& c : cases) EXPECT_EQ(TouchScreenKeyboard::CutToUtf16Units(c.text, c.limit), c.kept) << c.text;
}

TEST(TouchScreenKeyboardTest, TheUtilityReportsTypedTextOnceAndNothingBlankCanceledOrForAUtilityGone) {
  std::vector<std::string> reported;
  auto utility = std::make_unique<TouchScreenKeyboardUtility>([&](const std::string& text) { reported.push_back(text); }, 4);
  utility->Run();
  ASSERT_TRUE(TouchScreenKeyboard::Visible());
  TouchScreenKeyboard::SetText("chat text");
  TouchScreenKeyboard::Done();
  TouchScreenKeyboard::Done();
  EXPECT_EQ(reported, std::vector<std::string>{"chat"});
  EXPECT_FALSE(TouchScreenKeyboard::Visible());

  for (const char* blank : {"", "   ", "\xC2\xA0\t"}) {
    utility->Run();
    TouchScreenKeyboard::SetText(blank);
    TouchScreenKeyboard::Done();
  }
  utility->Run();
  TouchScreenKeyboard::SetText("gone");
  TouchScreenKeyboard::Cancel();
  utility->Run();
  TouchScreenKeyboard::SetText("late");
  utility.reset();
  TouchScreenKeyboard::Done();
  EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace tilvane::gui
