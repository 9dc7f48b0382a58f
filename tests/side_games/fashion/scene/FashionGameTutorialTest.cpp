#include <gtest/gtest.h>

#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/scene/FashionGameTutorial.h"
#include "storage/FashionData.h"

namespace tilvane::side_games {
namespace {

class FashionGameTutorialTest : public level::testing::PlayerDataTest {
 protected:
  FashionGameTutorialTest() {
    context.Container().Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    context.Container().Bind<FashionSceneData>().FromInstance(sceneData);
    context.Start();
    context.Container().Inject(tutorial);
  }

  FashionSceneData sceneData;
  di::Context context;
  FashionGameTutorial tutorial;
};

TEST_F(FashionGameTutorialTest, APartIsDueUntilTheFirstThreeAreDoneThenOnlyWhenAWinAskedForTheFourth) {
  struct Case {
    const char* label;
    bool first, second, third, fourth, shouldStartFourth;
    bool due;
  };
  const Case cases[] = {
      {"none done", false, false, false, false, false, true},
      {"only part 3 not done", true, true, false, false, false, true},
      {"parts 1-3 done, no win since", true, true, true, false, false, false},
      {"parts 1-3 done, a win asked for part 4", true, true, true, false, true, true},
      {"all four done, the flag still set", true, true, true, true, true, false},
  };
  storage::FashionData& saved = *prefs->FashionData;
  for (const Case& c : cases) {
    saved.SetIsFirstTutorialDone(c.first);
    saved.SetIsSecondTutorialDone(c.second);
    saved.SetIsThirdTutorialDone(c.third);
    saved.SetIsForthTutorialDone(c.fourth);
    saved.SetShouldStartFourthTutorial(c.shouldStartFourth);
    EXPECT_EQ(tutorial.HasCondition(), c.due) << c.label;
  }
}

TEST_F(FashionGameTutorialTest, PartFiveRunsOnlyAfterPartFourAndAHalfAndOnce) {
  std::vector<std::string>& lines = CaptureLog();
  storage::FashionData& saved = *prefs->FashionData;
  struct Case {
    const char* label;
    bool fourAndHalf, fifth;
  };
  // Without a tutorial canvas in the scene a due part logs that it cannot show; a part not due does not try.
  const Case cases[] = {{"4.5 not done", false, false}, {"5 done already", true, true}, {"due", true, false}};
  for (const Case& c : cases) {
    lines.clear();
    saved.SetIsFourAndHalvesTutorialDone(c.fourAndHalf);
    saved.SetIsFifthTutorialDone(c.fifth);
    tutorial.StartFifthTutorialIfHasCondition();
    const bool due = c.fourAndHalf && !c.fifth;
    ASSERT_FALSE(lines.empty()) << c.label;
    EXPECT_EQ(lines.front(), "Fifth Tutorial Started") << c.label;
    EXPECT_EQ(lines.size(), due ? 2u : 1u) << c.label;
  }
}

}  // namespace
}  // namespace tilvane::side_games
