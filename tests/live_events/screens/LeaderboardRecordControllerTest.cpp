// A live event's leaderboard row: its place, looks, name, avatar and present, the prize bubble, and the
// event popup that lists the leaderboard module's lines with it.
#include <gtest/gtest.h>

#include "app/config/DesignConfigs.h"
#include "app/config/LiveEventModulesConfig.h"
#include "app/config/UIPrefabs.h"
#include "live_events/LeaderboardRecordHelper.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "live_events/screens/LiveEventScreenTemplates.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "social/IProfileAvatars.h"
#include "storage/SettingsData.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::live_events {
namespace {

// Checks leaderboard rows one by one, then inside the event popup that lists them. Avatars and
// PrizeHelper stand in for the picture service and the event's prize rules. Line() builds a
// record, and the fixture's Row() makes a row from its template, gives it the helper and sets it
// up with a callback that notes taps. The last test feeds lines to a leaderboard module on a small
// event and reads back which rows the popup made, so there data runs from module to popup to row.
struct Avatars final : social::IProfileAvatars {
  void SetupProfileAvatar(gui::Image& view, const std::string& avatarUrl) override {
    // The id goes into the sprite's name, so a test can see which avatar was asked for without
    // loading a picture.
    view.sprite = "Avatar/" + avatarUrl;
    drawn.push_back(avatarUrl);
  }
  // Ids in the order they were drawn, for the rows of one test.
  std::vector<std::string> drawn;
};

// Place 1 wins coins and a booster, place 2 a prize told in words, place 3 a definite prize with a subtitle.
struct PrizeHelper final : LeaderboardRecordHelper {
  std::vector<app::ShopItem> GetRewards(int ranking) const override {
    // Other places get an empty list, so the bubble for place 2 can show only its description.
    if (ranking != 1) return {};
    return {{app::ResourceType::Coin, 500}, {app::ResourceType::RainbowPowerUp, 2}};
  }
  bool IsRewardOnlyDescription(int ranking) const override { return ranking == 2; }
  std::string GetRewardOnlyDescription(int ranking) const override { return ranking == 2 ? "A surprise" : ""; }
  // The test is only `<= 3`, so place -1 gets a name too. When an unranked row hides its present,
  // that is the row's own doing and not the result of an empty sprite.
  std::string GetRewardBoxSprite(int ranking) const override { return ranking <= 3 ? "chest_" + std::to_string(ranking) : ""; }
  // True for the whole board, so a row without a place has to hide the badge container by itself.
  bool HasPrizeBadge() const override { return true; }
  // Place 4 has a lottery badge but no box sprite, which gives the test a row with a badge and a
  // clear present.
  bool HasLotteryPrize(int ranking) const override { return ranking == 4; }
  bool HasDefinitePrize(int ranking) const override { return ranking == 3; }
  bool HasDefinitePrizeSubtitle(int ranking) const override { return ranking == 3; }
  std::string GetDefinitePrizeSubtitle(int ranking) const override { return ranking == 3 ? "Gift card" : ""; }
};

// The score is text, as the row shows it unchanged. The id is "me" for the player's own line and
// otherwise follows the place, so Line(4, ...) becomes "peer4".
LeaderboardUserData Line(int ranking, std::string score, std::string metadata, bool owner = false) {
  LeaderboardUserData line;
  line.Ranking = ranking;
  line.MedalAmount = std::move(score);
  line.Metadata = std::move(metadata);
  line.IsOwnerRecord = owner;
  line.Id = owner ? "me" : "peer" + std::to_string(ranking);
  return line;
}

class LeaderboardRecordControllerTest : public ui::UIKitFixture {
 protected:
  LeaderboardRecordControllerTest() {
    // Short enough that the names used here are cut: "Roxanna Bright" is shown as "Roxan" and the
    // default "Player" as "Playe".
    design.nameLength = 5;
    // Both registrations come before the bindings below, which read the templates out of
    // `prefabs`.
    RegisterLiveEventScreenTemplates(prefabs);
    ui::RegisterUIViewTemplates(prefabs);
    container.Bind<app::DesignConfigs>().FromInstance(design);
    container.Bind<social::IProfileAvatars>().FromInstance(avatars);
    container.BindFactory<LeaderboardRecordController::Factory>().FromComponentInNewTemplate(
        prefabs.liveEventLeaderboardRecord);
    container.BindFactory<ui::ResourceItemController::Factory>().FromComponentInNewTemplate(prefabs.resourceItem);
    // The own row takes its name and avatar from these settings, not from the line's metadata.
    prefs->SettingsData->SetPlayerName("Roxanna Bright");
    prefs->SettingsData->SetAvatarUrl("7");
  }
  // A rankIndex of -1 leaves the place to the line itself; another value replaces it. isTop tells
  // a row of the top list from one around the player, which matters for a score of "0".
  LeaderboardRecordController& Row(const LeaderboardUserData& line, int rankIndex = -1, bool isTop = true) {
    LeaderboardRecordController* row = container.Resolve<LeaderboardRecordController::Factory>().Create();
    // The helper is set before Setup, which fills in the present and badges from it.
    row->SetHelper(&helper);
    row->Setup(line, [this](LeaderboardRecordController& tapped) { taps.push_back(&tapped); }, "unused", rankIndex,
               isTop);
    return *row;
  }

  app::DesignConfigs design;
  Avatars avatars;
  PrizeHelper helper;
  // The rows tapped, in order. The pointers are only compared with rows the test still holds.
  std::vector<LeaderboardRecordController*> taps;
};

TEST_F(LeaderboardRecordControllerTest, PlaceLooksAndRankTextFollowTheRowsPlaceOwnerAndScore) {
  // One row of the table: what goes into Row() and what the row should show for it. The label is
  // printed on a failure, as the checks share the same lines for all cases.
  struct Case {
    const char* label;
    LeaderboardUserData line;
    int rankIndex;
    bool isTop;
    int rank;
    const char* rankText;
    const char* background;  // owner "panel_light", first place "panel", others "panel"
    const char* scoreBackground;
    bool rankFrame;
    const char* cup;  // empty: hidden
  };
  const Case cases[] = {
      {"first place", Line(1, "90", "{}"), -1, true, 1, "1", "panel", "panel_light", false, "medal_gold"},
      {"the rank index wins over the line's place", Line(7, "40", "{}"), 2, true, 2, "2", "panel", "panel_light",
       false, "medal_silver"},
      {"own row outside the podium", Line(12, "5", "{}", true), -1, false, 12, "12", "panel_light", "panel", true, ""},
      {"no place", Line(-1, "30", "{}"), -1, true, -1, "-", "panel", "panel_light", true, ""},
      {"an around row without points", Line(9, "0", "{}"), -1, false, 9, "-", "panel", "panel_light", true, ""},
      {"a top row without points keeps its place", Line(9, "0", "{}"), -1, true, 9, "9", "panel", "panel_light", true,
       ""},
  };
  for (const Case& c : cases) {
    LeaderboardRecordController& row = Row(c.line, c.rankIndex, c.isTop);
    EXPECT_EQ(row.Rank(), c.rank) << c.label;
    EXPECT_EQ(row.rankText->GetText(), c.rankText) << c.label;
    EXPECT_EQ(row.scoreText->GetText(), c.line.MedalAmount) << c.label;
    EXPECT_EQ(row.background->sprite, c.background) << c.label;
    EXPECT_EQ(row.scoreBackground->sprite, c.scoreBackground) << c.label;
    EXPECT_EQ(row.rankFrame->gameObject().ActiveSelf(), c.rankFrame) << c.label;
    EXPECT_EQ(row.cupImage->gameObject().ActiveSelf(), *c.cup != '\0') << c.label;
    // A hidden cup's sprite is left unchecked, as nobody sees it.
    if (*c.cup) {
      EXPECT_EQ(row.cupImage->sprite, c.cup) << c.label;
    }
  }
}

TEST_F(LeaderboardRecordControllerTest, NamesComeFromMetadataOrThePlayerCutAndShownAsPlainText) {
  LeaderboardRecordController& peer = Row(Line(4, "10", R"({"nickname":"<b>Dariush</b>","avatarUrl":"3"})"));
  // The cut counts the raw characters, tags included: three for "<b>" and two of the name.
  EXPECT_EQ(peer.ShownName(), "<b>Da") << "cut to the design's five letters";
  EXPECT_TRUE(peer.nameText->IsPlainText()) << "a peer's name is never read as markup";
  EXPECT_EQ(peer.ShownAvatarUrl(), "3");

  // The metadata names someone else on purpose; neither its nickname nor its avatar may reach the
  // own row.
  LeaderboardRecordController& own = Row(Line(5, "10", R"({"nickname":"Someone else","avatarUrl":"1"})", true));
  EXPECT_EQ(own.ShownName(), "Roxan") << "the own row shows the player's own name";
  EXPECT_EQ(own.ShownAvatarUrl(), "7");

  // Text that is no JSON, JSON that is no object, a nickname of the wrong type and an empty one:
  // each has to end in the default name and no avatar, without failing the row.
  for (const char* metadata : {"not json", "[1,2]", R"({"nickname":17})", R"({"nickname":""})"}) {
    LeaderboardRecordController& row = Row(Line(6, "10", metadata));
    EXPECT_EQ(row.ShownName(), "Playe") << metadata << ": the localized default name, cut";
    EXPECT_EQ(row.ShownAvatarUrl(), "") << metadata;
  }
  // Cleared only now, since the own row above needs the name; the next row is made afterwards and
  // reads the empty one.
  prefs->SettingsData->SetPlayerName("");
  EXPECT_EQ(Row(Line(8, "10", "{}", true)).ShownName(), "Playe") << "an own row without a name";
  // "3" belongs to the first row made in this test, so it heads the list.
  EXPECT_EQ(avatars.drawn.front(), "3") << "avatars are drawn by id, never fetched here";
}

TEST_F(LeaderboardRecordControllerTest, ThePresentAndBadgesComeFromTheHelperForRankedRowsOnly) {
  LeaderboardRecordController& first = Row(Line(1, "90", "{}"));
  EXPECT_TRUE(first.presentImage->gameObject().ActiveSelf());
  EXPECT_FALSE(first.presentWithSubtitleImage->gameObject().ActiveSelf());
  EXPECT_EQ(first.presentImage->sprite, "chest_1");
  EXPECT_TRUE(first.prizeBadgeContainer->ActiveSelf());
  EXPECT_FALSE(first.lotteryBadge->ActiveSelf());

  LeaderboardRecordController& third = Row(Line(3, "50", "{}"));
  // Place 3 has a subtitle, so the row uses its second present image and hides the plain one.
  EXPECT_TRUE(third.presentWithSubtitleImage->gameObject().ActiveSelf()) << "the variant with a subtitle";
  EXPECT_FALSE(third.presentImage->gameObject().ActiveSelf());
  EXPECT_EQ(third.presentSubtitleText->GetText(), "Gift card");
  EXPECT_TRUE(third.definiteBadge->ActiveSelf());

  LeaderboardRecordController& fourth = Row(Line(4, "40", "{}"));
  EXPECT_TRUE(fourth.lotteryBadge->ActiveSelf());
  // The helper gives "" for place 4. The image stays but with alpha 0, so no blank box is drawn.
  EXPECT_EQ(fourth.presentImage->color.a, 0.0f) << "without a sprite the present is clear";

  LeaderboardRecordController& unranked = Row(Line(-1, "40", "{}"));
  EXPECT_FALSE(unranked.presentImage->gameObject().ActiveSelf());
  EXPECT_FALSE(unranked.prizeBadgeContainer->ActiveSelf());

  first.presentButton->onClick.Invoke();
  harness.RunFor(0.6);  // past the hub's guard against a second press
  third.presentWithSubtitleButton->onClick.Invoke();
  // Stops here if a tap is missing, before the list is indexed.
  ASSERT_EQ(taps.size(), 2u);
  // Addresses are compared: the callback has to hand over the very row that was tapped.
  EXPECT_EQ(taps[0], &first);
  EXPECT_EQ(taps[1], &third);
}

TEST_F(LeaderboardRecordControllerTest, TheBubbleListsTheRewardsOrTheDescriptionAndClosesClean) {
  LeaderboardRecordController& first = Row(Line(1, "90", "{}"));
  first.OpenRewardBubble();
  ASSERT_TRUE(first.IsBubbleOpen());
  auto items = first.presentBubbleItems->GetComponentsInChildren<ui::ResourceItemController>();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->ResourceType(), app::ResourceType::Coin);
  // The second item is the booster, whose reward is two pieces.
  EXPECT_EQ(items[1]->Count(), 2);
  first.OpenRewardBubble();
  // A frame passes before counting, so the items the second opening replaced are gone; kept, they
  // would make four.
  harness.RunFrames(1);
  EXPECT_EQ(first.presentBubbleItems->GetComponentsInChildren<ui::ResourceItemController>().size(), 2u)
      << "opening again replaces the items";
  first.ClosePresentBubble();
  harness.RunFrames(1);
  EXPECT_FALSE(first.IsBubbleOpen());
  // Passing true takes in inactive children as well, so items that were merely hidden with the
  // bubble would still be found.
  EXPECT_TRUE(first.presentBubbleItems->GetComponentsInChildren<ui::ResourceItemController>(true).empty());

  LeaderboardRecordController& second = Row(Line(2, "80", "{}"));
  second.OpenRewardBubble();
  EXPECT_EQ(second.presentBubbleText->GetText(), "A surprise");
  EXPECT_TRUE(second.presentBubbleItems->GetComponentsInChildren<ui::ResourceItemController>().empty());

  LeaderboardRecordController& unranked = Row(Line(-1, "0", "{}"));
  // The helper has no say here: the row refuses to open because its place is -1.
  unranked.OpenRewardBubble();
  EXPECT_FALSE(unranked.IsBubbleOpen()) << "a row without a place has no prize";
}

using EventRun = GeneralLiveEventRemoteData;
// Seconds in a day, the unit of the event times below.
constexpr std::int64_t Day = 86400;

// The smallest event the framework accepts: it keeps its local data and config in memory and hands
// out references to them, so it has to outlive whoever holds those.
class BoardEvent final : public GeneralLiveEvent<EventRun> {
 public:
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  LiveEventType GetEventType() const override { return LiveEventType::LavaQuest; }
  LocalData local;
  app::GeneralLiveEventConfig config;
};

TEST_F(LeaderboardRecordControllerTest, TheEventPopupListsTheLeaderboardModulesLines) {
  constexpr std::int64_t now = 1767225600 + 50 * Day;
  core::ManualClock clock;
  // Puts the manual clock in force for this test. Declared after `clock`, it is destroyed first
  // and never refers to a dead clock.
  core::ScopedClock scoped{clock};
  clock.SetUnixSeconds(now);
  LiveEventPopupsManager popups;
  container.Bind<LiveEventPopupsManager>().FromInstance(popups);
  container.BindFactory<LiveEventPopupController::Factory>().FromComponentInNewTemplate(prefabs.liveEventPopup);

  BoardEvent event;
  LiveEventPopupModuleConfig popupConfig;
  popupConfig.activePopup = LiveEventPopupData{"Climb!", "", "Play", "", "", {}};
  event.AddModule(std::make_unique<LiveEventPopupModule>(&popups, popupConfig), app::LiveEventModuleConfig{true, ""});
  LiveEventLeaderboardModuleConfig boardConfig;
  // Two lines from the top, and one on each side of the player.
  boardConfig.leaderboardTopRecordsCount = 2;
  boardConfig.leaderboardRelativeRecordsTopCount = 1;
  boardConfig.leaderboardRelativeRecordsBottomCount = 1;
  auto board = std::make_unique<LiveEventLeaderboardModule>(nullptr, nullptr, boardConfig);
  // The reference is taken before the pointer moves into the event. Moving a unique_ptr does not
  // move the object, so it stays valid as long as the event keeps the module.
  LiveEventLeaderboardModule& leaderboard = *board;
  event.AddModule(std::move(board), app::LiveEventModuleConfig{true, ""});
  EventRun run;
  run.number = 1;
  // `now` lies between the second and third times, which puts the run in its active part.
  run.eventTiming = {now - 2 * Day, now - Day, now + Day, 30, now + 2 * Day, 1};
  server::GeneralLiveEventsRemoteData<EventRun> remote;
  remote.cohorts.push_back({"A", true, {run}});
  // The server time comes before the config, so that the event judges its run by the test's clock.
  event.SetServerTime(clock.UtcNow());
  event.UpdateRemoteConfig(&remote, "A");
  ASSERT_EQ(event.GetEventState(), EventState::Active);

  // Far from the top: the two top lines, then the player with one line on each side.
  leaderboard.SetRecords({Line(1, "90", "{}"), Line(2, "80", "{}"), Line(3, "70", "{}")},
                         {Line(10, "9", "{}"), Line(11, "8", "{}"), Line(12, "7", "{}", true), Line(13, "6", "{}")});
  LiveEventPopupController* popup = container.Resolve<LiveEventPopupController::Factory>().Create();
  ASSERT_TRUE(popup->Shown());
  std::vector<int> ranks;
  for (const LeaderboardRecordController* row : popup->Records()) ranks.push_back(row->Rank());
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 11, 12, 13}));
  ASSERT_EQ(popup->Records().size(), 5u);
  EXPECT_EQ(&popup->Records()[0]->gameObject().transform().Parent()->gameObject(), popup->recordsContainer);
  // Index 3 is place 12, the player's line, after two top lines and one neighbour.
  EXPECT_TRUE(popup->Records()[3]->UserData().IsOwnerRecord);

  // The player just below the top: one mixed list, no line twice.
  popups.RegisterPopup(event, *popupConfig.activePopup, -1);
  leaderboard.SetRecords({Line(1, "90", "{}"), Line(2, "80", "{}")},
                         {Line(1, "90", "{}"), Line(2, "80", "{}"), Line(3, "70", "{}", true), Line(4, "60", "{}")});
  ASSERT_TRUE(leaderboard.MixedRecords());
  LiveEventPopupController* mixed = container.Resolve<LiveEventPopupController::Factory>().Create();
  ASSERT_TRUE(mixed->Shown());
  ranks.clear();
  for (const LeaderboardRecordController* row : mixed->Records()) ranks.push_back(row->Rank());
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace tilvane::live_events
