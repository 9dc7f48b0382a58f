/*
 * Checks the rules for the card that combines several warnings: which items are listed, in what
 * order and how many, and which sentence describes them. Item builds a listed entry from a text, a
 * count and a cross, and Texts reduces a result to its texts so that orders can be compared
 * directly. The functions under test take plain data, so no engine or scene is set up.
 */
#include "level_scene/WarningItemData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tilvane::level {
namespace {

WarningItemData Item(std::string text, int count, bool cross, MultipleWarningType type = MultipleWarningType::None) {
  WarningItemData item;
  item.shouldShowInMultipleWarning = true;
  item.count = count;
  item.hasCross = cross;
  item.multipleText = std::move(text);
  item.multipleWarningType = type;
  return item;
}

std::vector<std::string> Texts(const std::vector<WarningItemData>& items) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(item.multipleText);
  return texts;
}

// An item must first ask to be listed; after that a cross or a count above zero is enough. The
// parrot has both and still stays out, because it didn't ask.
TEST(WarningItemDataTest, ACrossedZeroIsListedAnUncrossedZeroOrAnUnaskedItemIsNot) {
  EXPECT_TRUE(IsShownInMultipleWarning(Item("chest", 0, true)));
  EXPECT_FALSE(IsShownInMultipleWarning(Item("race", 0, false)));
  EXPECT_TRUE(IsShownInMultipleWarning(Item("race", 1, false)));
  WarningItemData unasked = Item("parrot", 3, true);
  unasked.shouldShowInMultipleWarning = false;
  EXPECT_FALSE(IsShownInMultipleWarning(unasked));
}

TEST(WarningItemDataTest, SixItemsShowFiveLinesCrossedFirstInTheirOrder) {
  const std::vector<WarningItemData> items{Item("a", 2, false), Item("b", 0, true), Item("c", 1, false),
                                           Item("d", 0, true),  Item("e", 4, false), Item("f", 5, false)};
  // The crossed b and d move to the front, and a, c, e and f keep their order behind them. That
  // makes six, so f falls off the end.
  EXPECT_EQ(Texts(OrderMultipleWarningItems(items)), (std::vector<std::string>{"b", "d", "a", "c", "e"}));
}

TEST(WarningItemDataTest, TheDescriptionWordsTheProgressionAndPositionLines) {
  // The first two texts serve a single kind of warning. The third takes the progression items as
  // {0} and the position items as {1}, and the last joins items of one kind.
  const MultipleWarningTexts texts{"You would lose {0}!", "You would drop in {0}!", "You would lose {0} and drop in {1}!",
                                   " and "};
  using enum MultipleWarningType;
  struct Case {
    std::vector<WarningItemData> items;
    std::string expected;
  };
  const Case cases[] = {
      {{Item("your chest", 1, false, Progression), Item("your rockets", 2, false, Progression)},
       "You would lose your chest and your rockets!"},
      {{Item("the race", 1, false, Position)}, "You would drop in the race!"},
      {{Item("the race", 1, false, Position), Item("your chest", 1, false, Progression),
        Item("the tournament", 1, false, Position)},
       "You would lose your chest and drop in the race and the tournament!"},
      {{Item("a line", 1, false, None)}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeMultipleWarning(c.items, texts), c.expected);
}

}  // namespace
}  // namespace tilvane::level
