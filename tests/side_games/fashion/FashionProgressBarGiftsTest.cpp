/*
 * Checks how the task list's progress bar fills and hands out the gifts it reaches. Three saved
 * numbers drive it: tasks seen, tasks done and the last gift opened. Opening the list either fills
 * the bar or looks for the next reached gift, and a claim records that gift as opened, so the next
 * opening can move on to the one after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_scene/testing/PlayerDataTest.h"
#include "side_games/fashion/FashionProgressBarGifts.h"
#include "side_games/fashion/FashionSceneData.h"
#include "storage/FashionData.h"

namespace tilvane::side_games {
namespace {

// One reward item is enough, because its count identifies the gift when a claim is recorded in
// `granted`.
app::FashionProgressBarGift Gift(int taskNumber, int coins) {
  app::FashionProgressBarGift gift;
  gift.taskNumber = taskNumber;
  app::ShopItem item;
  item.Count = coins;
  gift.rewardItems = {item};
  return gift;
}

class FashionProgressBarGiftsTest : public level::testing::PlayerDataTest {
 protected:
  storage::FashionData& saved() { return *prefs->FashionData; }
  void Progress(int seen, int done, int lastOpened) {
    saved().SetLastSeenTaskNumberInProgressBar(seen);
    saved().SetLastDoneTaskNumberInProgressBar(done);
    saved().SetLastOpenedRewardBoxTaskNumber(lastOpened);
  }
  // One opening of the task list: the fill when there is progress, else the next reached gift.
  void OpenList() {
    if (bar.HasPendingProgress()) {
      bar.CheckForOpeningBox(open);
    } else {
      bar.OpenNextReachedGift(open);
    }
  }
  void Claim() {
    bar.OnReceiveReward([this](const std::vector<app::ShopItem>& items) { granted.push_back(items.front().Count); });
    scene.DidRewardJustOpen = false;  // the rebuild's disposal clears it
  }

  std::vector<app::FashionProgressBarGift> gifts{Gift(2, 20), Gift(3, 30), Gift(6, 60)};
  FashionSceneData scene;
  // Works on the fixture's own gifts, save and scene, so those have to be declared before it.
  FashionProgressBarGifts bar{gifts, saved(), scene};
  std::vector<int> opened;
  std::vector<int> granted;
  // Records the gift's index and claims nothing, so a test decides when the claim comes.
  FashionProgressBarGifts::OpenBox open = [this](int index, const std::vector<app::ShopItem>&) { opened.push_back(index); };
};

TEST_F(FashionProgressBarGiftsTest, TwoGiftsReachedAtOnceAreOpenedAndClaimedOneAfterTheOtherInListOrder) {
  Progress(1, 2, 0);  // the bar shows 3 parts: gifts at 2 and 3 reached
  OpenList();
  EXPECT_EQ(opened, (std::vector<int>{0}));
  EXPECT_TRUE(scene.DidRewardJustOpen);
  Claim();
  EXPECT_EQ(saved().LastOpenedRewardBoxTaskNumber(), 2);
  // The first opening moved the seen count from 1 to 2, so no progress is left and this one goes
  // through OpenNextReachedGift. The gift at 2 is claimed, and the one at 3 is next.
  OpenList();
  EXPECT_EQ(opened, (std::vector<int>{0, 1})) << "the rebuilt list opens the second with nothing left to fill";
  Claim();
  OpenList();
  EXPECT_EQ(opened, (std::vector<int>{0, 1})) << "nothing further";
  EXPECT_EQ(granted, (std::vector<int>{20, 30}));
  EXPECT_EQ(saved().LastOpenedRewardBoxTaskNumber(), 3) << "ends at the later gift";
  EXPECT_EQ(saved().LastSeenTaskNumberInProgressBar(), 2);
}

TEST_F(FashionProgressBarGiftsTest, TheFillMovesTheSeenCountByOneAndOpensOnlyADueGift) {
  struct Case {
    const char* label;
    int seen, done, lastOpened;
    std::vector<int> opened;
  };
  // A gift is due once done + 1 reaches its task number: 4 + 1 = 5 falls short of the gift at 6,
  // and 5 + 1 = 6 opens it at index 2. In the last row the bar is past 6, but the last opened gift
  // is already 6.
  const Case cases[] = {
      {"no gift due", 3, 4, 3, {}},
      {"a gift at done + 1", 3, 5, 3, {2}},
      {"claimed gifts stay shut", 6, 7, 6, {}},
  };
  for (const Case& c : cases) {
    opened.clear();
    scene = {};
    Progress(c.seen, c.done, c.lastOpened);
    // Read before the opening, which moves the seen count on. For the second row the fill runs
    // from (3 + 1) / 10 = 0.4 to (5 + 1) / 10 = 0.6.
    const float from = bar.StartValue(10);
    OpenList();
    EXPECT_EQ(opened, c.opened) << c.label;
    // The count goes up by one even when more tasks are done: in the second row it goes from 3 to
    // 4 while done is 5.
    EXPECT_EQ(saved().LastSeenTaskNumberInProgressBar(), c.seen + 1) << c.label;
    EXPECT_FLOAT_EQ(from, (c.seen + 1) / 10.0f) << c.label;
    EXPECT_FLOAT_EQ(bar.EndValue(10), (c.done + 1) / 10.0f) << c.label;
    EXPECT_EQ(scene.DidRewardJustOpen, !c.opened.empty()) << c.label;
  }
}

}  // namespace
}  // namespace tilvane::side_games
