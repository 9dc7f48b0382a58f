// The bad-word filter on texts the chat and the team screens show: whole words only, in any case, with their
// letters spread by white space, Persian letter forms normalised, and pattern characters in a word meaning
// only themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/BadWordsData.h"
#include "app/config/BuildConfigs.h"
#include "platform/di/DiContainer.h"
#include "teams/filters/BadWordsFilterManager.h"

namespace tilvane::teams {
namespace {

// One instance serves one test, since gtest builds the fixture anew for each TEST_F; no test calls
// Filter more than once, so the container never sees a second set of bindings.
class BadWordsFilterManagerTest : public ::testing::Test {
 protected:
  // Fills the lists and the edition flag first, then binds and resolves, so the filter is built
  // and initialised on the test's own data. The reference comes out of the container and must not
  // be kept beyond the test.
  BadWordsFilterManager& Filter(std::vector<std::string> domestic, std::vector<std::string> foreign = {},
                                bool isForeign = false) {
    words.domesticBadWords = std::move(domestic);
    words.foreignBadWords = std::move(foreign);
    build.isForeign = isForeign;
    container.Bind<app::BadWordsData>().FromInstance(words);
    container.Bind<app::BuildConfigs>().FromInstance(build);
    container.Bind<BadWordsFilterManager>().AsSingle();
    auto& filter = container.Resolve<BadWordsFilterManager>();
    filter.Initialize();
    return filter;
  }
  static std::string Stars(int n) { return std::string(static_cast<std::size_t>(n), '*'); }

  // The data stands before the container because members are destroyed in reverse order: the
  // container goes first, while the instances bound into it still exist.
  app::BadWordsData words;
  app::BuildConfigs build;
  di::DiContainer container;
};

TEST_F(BadWordsFilterManagerTest, WholeWordsAreStarredInAnyCaseAndAcrossWhiteSpace) {
  auto& filter = Filter({"dog", "a+b"});
  // The star counts cover the whole match: "d o  g" is three letters and three spaces, so six
  // stars, and "a + b" is five characters.
  struct Case {
    const char* text;
    std::string starred;
  } cases[] = {
      {"hot.dog", "hot ***"},      // the dot turns into a space first
      {"d o  g", Stars(6)},        // the spaces inside the match are starred too
      {"dogs", "dogs"},            // inside a longer word
      {"aab", "aab"},              // "+" means a plus, not "one or more"
      {"DOG", "***"},
      {"a + b", Stars(5)},
      {"my dog, your Dog", "my ***, your ***"},
      {"(dog)", "(***)"},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.FindBadWordAndReplaceWithStar(c.text), c.starred) << c.text;
  EXPECT_TRUE(filter.ContainBadWords("a big DOG"));
  // The dot becomes a space, giving "hotdog s"; "dog" is there just as the tail of a longer word,
  // so nothing matches.
  EXPECT_FALSE(filter.ContainBadWords("hotdog.s"));
}

TEST_F(BadWordsFilterManagerTest, WordsThatBeginAlikeAreEachFoundWhole) {
  // "do" begins the other three, so a shorter entry must not win over a longer one. "Dot" is
  // listed with a capital and still has to match "dot".
  auto& filter = Filter({"dog", "dogma", "do", "Dot"});
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("do dogma dog dogs dot"), "** ***** *** dogs ***");
  // Five letters and four spaces make nine. Taking "do" first would star "d o" and leave "g m a"
  // readable.
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("d o g m a"), Stars(9)) << "the longer word, spread out";
}

TEST_F(BadWordsFilterManagerTest, PersianWordsNeedWordBoundariesAndLettersAreNormalised) {
  auto& filter = Filter({"خر"});
  // Two stars for two letters, although the word takes four bytes in UTF-8.
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("تو خر هستی"), "تو ** هستی");
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("خرید"), "خرید") << "inside a longer word";
  // Arabic yeh and kaf come back as their Persian forms, with nothing to star.
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("\u064A\u0643"), "\u06CC\u06A9");
  EXPECT_EQ(BadWordsFilterManager::ReplaceAllNotAsciiMatchWord("a\u064Ab\u0643"), "a\u06CCb\u06A9");
}

TEST_F(BadWordsFilterManagerTest, TheForeignEditionUsesItsOwnList) {
  auto& filter = Filter({"dog"}, {"cat"}, true);
  // Both lists are filled, so the untouched "dog" shows that the domestic list is not consulted
  // here.
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("dog cat"), "dog ***");
}

TEST_F(BadWordsFilterManagerTest, StarsCountUtf16UnitsOfTheMatch) {
  auto& filter = Filter({"\U0001F600x"});  // one astral character: two UTF-16 units
  // Two units for the astral character and one for "x" make three; counting code points would give
  // two, counting UTF-8 bytes five.
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("\U0001F600x"), Stars(3));
}

TEST_F(BadWordsFilterManagerTest, AnEmptyListStarsNothingButStillNormalises) {
  auto& filter = Filter({});
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("a.dog\u0643"), "a dog\u06A9");
  EXPECT_FALSE(filter.ContainBadWords("dog"));
  // With no words the pattern stays empty, and the check above shows that this counts as no match
  // rather than as a match everywhere.
  EXPECT_TRUE(filter.RegexPattern().empty());
}

TEST_F(BadWordsFilterManagerTest, PatternCharactersInWordsAndTextMeanThemselves) {
  auto& filter = Filter({"a|b", "[x", "\\d", "x y"});
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("a|b 1 ab"), "*** 1 ab");
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("9 x"), "9 x") << "\\d is a backslash and a d";
  // "[x" gives two stars. "x y" is listed with one space but also matches two, and those four
  // characters are all starred.
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("[x x  y"), "** ****");
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar(".*+?"), " *+?");
}

TEST_F(BadWordsFilterManagerTest, TeamsWithoutTheirGameDataGetDefaults) {
  auto& filter = Filter({"dog"});
  Team bare;
  bare.name = "dog team";
  Team& cleaned = filter.GetFilteredTeam(bare);
  // The team is edited in place and handed back, so the caller's own object changes.
  EXPECT_EQ(&cleaned, &bare);
  EXPECT_EQ(bare.name, "*** team");
  ASSERT_TRUE(bare.metaData);
  EXPECT_EQ(bare.metaData->weeklyHearts, std::vector<int>{0});
  EXPECT_EQ(bare.metaData->score, "0");

  Team scored;
  scored.metaData.emplace();
  // A list that is present but empty must survive; the default of a single zero is for an absent
  // one.
  scored.metaData->weeklyHearts = std::vector<int>{};
  scored.metaData->score = "12";
  filter.GetFilteredTeam(scored);
  EXPECT_EQ(scored.metaData->weeklyHearts, std::vector<int>{}) << "present, though empty";
  EXPECT_EQ(scored.metaData->score, "12");
}

TEST_F(BadWordsFilterManagerTest, RichTagsAreCutToTheLastClosingBracket) {
  // The cut runs from the first "<" to the last ">", so the "x" between the tags goes too and the
  // spaces on both sides remain.
  EXPECT_EQ(BadWordsFilterManager::FilterRichTag("hi <color=red>x</color> there"), "hi  there");
  EXPECT_EQ(BadWordsFilterManager::FilterRichTag("<b>bold</b>"), "<b>bold</b>");
}

}  // namespace
}  // namespace tilvane::teams
