/*
 * Checks the reward views together: amount labels, lines of rewards, the team chest and its
 * rewards canvas, progress bars, flying badges and the box that holds them. Views are made by
 * their factories from the shipped templates, while the flight targets are plain objects that the
 * fixture tags and puts at a known place. Rewards travel from a box, which makes badges, to the
 * badges, which fly off and report back, and the box turns those reports into one callback. Most
 * tests therefore count callbacks and run time to just before and just after the moment a report
 * is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UIKitFixture.h"
#include "app/config/BuildConfigs.h"
#include "app/config/Sprites.h"
#include "app/services/LogHelper.h"
#include "economy/offers/DoubleCoinManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "ui/kit/ResourceAmountController.h"
#include "ui/kit/RewardBoxBadgeController.h"
#include "ui/kit/RewardBoxController.h"
#include "ui/kit/RewardCanvasLineController.h"
#include "ui/kit/UIViewTemplates.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/RewardsCanvasTeamChestController.h"
#include "ui/kit/SliderProgressionStepController.h"
#include "ui/kit/StaticResourceItemController.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::ui {
namespace {

using app::ResourceType;
using app::ShopItem;
using engine::GameObject;

// The reward views as the application makes them from their templates, with the shipped animation settings,
// a heads-up display whose targets carry their tags, and the reward-item sound on a clip of its own.
class RewardViewsTest : public UIKitFixture {
 protected:
  RewardViewsTest() {
    // The move sound has a clip name that the grant sound does not share, so counting plays of
    // that clip counts moves. Both are set before Initialize().
    items.uiSfx.rewardItemMove = app::Sound("coinCollision", app::AudioOutputType::UISFX);
    items.uiSfx.grantReward = app::Sound("giftBox", app::AudioOutputType::UISFX);
    RegisterUIViewTemplates(prefabs);
    container.Bind<app::Sprites>().FromInstance(sprites);
    container.Bind<app::BuildConfigs>().FromInstance(build);
    container.Bind<economy::DoubleCoinManager>().FromInstance(doubleCoins);
    container.BindInterfacesAndSelfTo<UIHelper>().AsSingle();
    container.BindFactory<ResourceItemController::Factory>().FromComponentInNewTemplate(prefabs.resourceItem);
    // Both factories have the same type, so the one for the box's items is bound under an id;
    // without it the two bindings could not be told apart.
    container.BindFactory<ResourceItemController::Factory>()
        .WithId(ResourceItemController::RewardBoxId)
        .FromComponentInNewTemplate(prefabs.rewardBoxResourceItem);
    container.BindFactory<RewardBoxBadgeController::Factory>().FromComponentInNewTemplate(prefabs.rewardBoxBadge);
    container.BindFactory<RewardBoxController::Factory>().FromComponentInNewTemplate(prefabs.rewardBox);
    container.BindFactory<RewardsCanvasController::Factory>().FromComponentInNewTemplate(prefabs.IslandTreasureRewards);
    container.BindFactory<RewardsCanvasTeamChestController::Factory>().FromComponentInNewTemplate(
        prefabs.teamChestRewardCanvas);
    Initialize();
    // All targets share the place (300, 600), which the flight test later expects a badge to
    // reach. The tag, not the object's name, is what marks a target.
    for (const char* tag : {"coin_bar", "life_bar", "play_button", "star_bar"}) {
      GameObject& target = GameObject::Create(tag);
      target.SetTag(tag);
      target.transform().SetPosition({300, 600, 0});
    }
    // Done last, so that sounds played during setup or left by an earlier test do not enter the
    // counts.
    audio::AudioOutput::Recorder().Clear();
  }

  std::size_t RewardSounds() const {
    return audio::AudioOutput::Recorder().Count(audio::AudioEventType::Play, "coinCollision");
  }

  RewardBoxBadgeController& Badge(ResourceType type, int count = 1) {
    RewardBoxBadgeData data;
    data.shopItem = {type, count};
    return *container.Resolve<RewardBoxBadgeController::Factory>().Create(data);
  }

  RewardBoxController& Box(RewardBoxData data = {}) {
    return *container.Resolve<RewardBoxController::Factory>().Create(data);
  }

  // Returns the live vector, so a test can clear it and read it while messages keep arriving. The
  // sink points at this fixture and must not outlive it.
  std::vector<std::string>& Log() {
    app::LogHelper::SetSink([this](core::LogLevel, std::string_view message) { log.emplace_back(message); });
    return log;
  }

  // Replaces the sink after every test, whether or not Log() was called, since one left behind
  // would write into a destroyed fixture.
  ~RewardViewsTest() override { app::LogHelper::SetSink({}); }

  app::Sprites sprites = app::ConfigAssets::Load<app::Sprites>();
  app::BuildConfigs build;
  economy::DoubleCoinManager doubleCoins;
  std::vector<std::string> log;
};

TEST_F(RewardViewsTest, AmountsShowTheDoubleCoinMultipleOnlyForShopCoinsAndTimesInHoursOrMinutes) {
  doubleCoins.SetDoubleCoin(true, 3);
  ResourceItemController& item = *container.Resolve<ResourceItemController::Factory>().Create(ResourceType::Coin, 250, false);
  harness.RunFor(0.1);
  ResourceAmountController& label = *item.resourceAmountController;
  EXPECT_EQ(label.countText->GetText(), "x250") << "a resource item never multiplies";
  // The same label now gets the origin that a resource item does not pass: 250 coins times 3 give
  // x750. The star case keeps origin and event and changes only the kind.
  label.Setup(ResourceType::Coin, 250, SourceOrigin::ShopPurchase);
  harness.RunFor(0.1);
  EXPECT_EQ(label.countText->GetText(), "x750");
  label.Setup(ResourceType::Star, 250, SourceOrigin::ShopPurchase);
  harness.RunFor(0.1);
  EXPECT_EQ(label.countText->GetText(), "x250") << "stars are never multiplied";

  // 180 minutes are exactly 3 hours, while 150 and 45 are not whole hours and stay in minutes.
  const struct {
    int minutes;
    const char* shown;
  } times[] = {{180, "3h"}, {150, "150m"}, {45, "45m"}};
  for (const auto& t : times) {
    ResourceItemController& life =
        *container.Resolve<ResourceItemController::Factory>().Create(ResourceType::InfiniteLife, t.minutes, false);
    harness.RunFor(0.1);
    EXPECT_EQ(life.minutesText->GetText(), t.shown) << t.minutes;
    EXPECT_TRUE(life.infiniteRibbon->ActiveSelf());
    EXPECT_FALSE(life.resourceAmountController->gameObject().ActiveSelf());
  }
}

TEST_F(RewardViewsTest, ALineOfRewardsPutsSixInTheFirstRowAndTheRestInTheSecond) {
  GameObject& root = GameObject::Create("Line");
  GameObject& first = GameObject::Create("First", &root.transform());
  GameObject& second = GameObject::Create("Second", &root.transform());
  auto& line = root.AddComponent<RewardCanvasLineController>();
  line.firstLine = &first.transform();
  line.secondLine = &second.transform();
  // The component is added by hand, so it is injected by hand, after its two rows are assigned and
  // before Setup fills them.
  container.Inject(line);
  // Seven rewards are the smallest number that overflows the first row: six go there and one
  // starts the second.
  line.Setup(std::vector<ShopItem>(7, ShopItem{ResourceType::Coin, 10}));
  EXPECT_EQ(first.transform().ChildCount(), 6);
  EXPECT_EQ(second.transform().ChildCount(), 1);
  EXPECT_FLOAT_EQ(second.transform().GetChild(0)->LocalScale().x, RewardCanvasLineController::RewardScale);
}

TEST_F(RewardViewsTest, ATeamChestOpensToItsDefaultPictureAndHandsItsRewardsToACanvasThatEndsItOnce) {
  int ended = 0;
  // With nothing to hand over, no rewards canvas is made and the chest itself must run the end
  // callback, once.
  ChestRewardPageData empty;
  empty.onDestroy = [&] { ++ended; };
  RewardsCanvasTeamChestController& bare =
      *container.Resolve<RewardsCanvasTeamChestController::Factory>().Create(empty);
  harness.RunFor(1.5);
  bare.OnContinueClicked();
  harness.RunFor(2.0);
  EXPECT_EQ(ended, 1) << "no rewards: the chest's end runs when it has opened";
  EXPECT_TRUE(Open<RewardsCanvasController>().empty());

  ChestRewardPageData data;
  data.rewards = {{ResourceType::Coin, 40}};
  data.onDestroy = [&] { ++ended; };
  RewardsCanvasTeamChestController& chest = *container.Resolve<RewardsCanvasTeamChestController::Factory>().Create(data);
  // Fetched while the chest exists. The sprite is read 0.8 after the press, before the chest is
  // destroyed; by the next check, 1.0 later, the chest is gone and the pointer must not be used.
  gui::Image* picture = chest.chestImage;
  harness.RunFor(1.5);
  chest.OnContinueClicked();
  // A second press straight after the first must not open a second canvas; the count of one below
  // depends on it.
  chest.OnContinueClicked();
  harness.RunFor(0.8);
  EXPECT_EQ(picture->sprite, "sprites/teamChestIcon") << "the template's opened chest";
  harness.RunFor(1.0);
  std::vector<RewardsCanvasController*> canvases = Open<RewardsCanvasController>();
  ASSERT_EQ(canvases.size(), 1u);
  EXPECT_EQ(ended, 1) << "the chest's end waits for the rewards canvas";
  EXPECT_TRUE(Open<RewardsCanvasTeamChestController>().empty());
  // Dismissing the canvas is what releases the second chest's callback, taking the total from 1 to
  // 2, one for each chest.
  canvases[0]->OnContinueClicked();
  harness.RunFor(2.0);
  EXPECT_TRUE(Open<RewardsCanvasController>().empty());
  EXPECT_EQ(ended, 2);
}

TEST_F(RewardViewsTest, TheDuelBarClampsEachSideAndTheStepSliderStopsFull) {
  GameObject& root = GameObject::Create("Bar");
  auto& bar = root.AddComponent<SliderProgressionStepController>();
  bar.slider = &GameObject::Create("Slider", &root.transform()).AddComponent<gui::Slider>();
  bar.currentStepText = &GameObject::Create("Current", &root.transform()).AddComponent<gui::Text>();
  // The bar shows the player's share of the sum: 6 of 8 is 0.75 and 3 of 5 is 0.6. A score of 0 to
  // 5 would empty it but is held at 0.25, and 0 to 0, where the sum can't be divided by, shows an
  // even half.
  const struct {
    int player, opponent;
    float shown;
  } duels[] = {{6, 2, 0.75f}, {2, 6, 0.25f}, {3, 2, 0.6f}, {0, 5, 0.25f}, {4, 4, 0.5f}, {0, 0, 0.5f}};
  for (const auto& d : duels) {
    bar.SetupDualProgression(d.player, d.opponent);
    EXPECT_FLOAT_EQ(bar.slider->Value(), d.shown) << d.player << " vs " << d.opponent;
  }
  bar.Setup(3, 10);
  EXPECT_FLOAT_EQ(bar.slider->Value(), 0.3f);
  bool done = false;
  // The step goes past the total of 10 set up before. The text follows it to 14, while the slider
  // stops at 1; the run of 0.7 outlasts the animation of 0.5.
  bar.AnimateCurrentStepTo(14, 0.5f, [&] { done = true; });
  harness.RunFor(0.7);
  EXPECT_TRUE(done);
  EXPECT_EQ(bar.currentStepText->GetText(), "14");
  EXPECT_FLOAT_EQ(bar.slider->Value(), 1.0f);
}

TEST_F(RewardViewsTest, ABadgeFliesToItsHudTargetAfterItsDelayWithItsSoundAndReportsOnce) {
  RewardBoxBadgeController& cash = Badge(ResourceType::Cash);
  harness.RunFrames(1);
  int cashDone = 0;
  // Cash does not fly: the callback comes inside the call, the delay of 0.5 is not waited for and
  // no move sound is played.
  cash.MoveRewardWithAnimation([&] { ++cashDone; }, 0.5f);
  EXPECT_EQ(cashDone, 1) << "cash reports at once";
  EXPECT_EQ(RewardSounds(), 0u);

  RewardBoxBadgeController& life = Badge(ResourceType::Life);
  harness.RunFor(1.0);
  int lifeDone = 0;
  life.MoveRewardWithAnimation([&] { ++lifeDone; }, 0.5f);
  // Stops 0.05 before the delay ends, while all is silent. The next 0.1 crosses the start of the
  // move, and a further Duration then ends 0.05 after the landing.
  harness.RunFor(0.45);
  EXPECT_EQ(RewardSounds(), 0u);
  harness.RunFor(0.1);
  EXPECT_EQ(RewardSounds(), 1u) << "the sound plays when the move starts";
  EXPECT_EQ(lifeDone, 0);
  harness.RunFor(life.itemMoveConfig.Duration);
  EXPECT_EQ(lifeDone, 1);
  const engine::Vector3 at = life.content->Position();
  EXPECT_NEAR(at.x, 300.0f, 0.5f);
  EXPECT_NEAR(at.y, 600.0f, 0.5f) << "at the object tagged life_bar";
  // More time after the landing, to catch a second report.
  harness.RunFor(1.0);
  EXPECT_EQ(lifeDone, 1);

  RewardBoxBadgeController& scenario = Badge(ResourceType::MapItemScenario);
  // This kind has no target to fly to and the call throws, so callers have to keep such rewards
  // away from badges, as the box does.
  EXPECT_THROW(scenario.MoveRewardWithAnimation([] {}, 0.0f), std::out_of_range);
}

TEST_F(RewardViewsTest, ABoosterBadgeGoesToTheCoreTargetWhichIsResetAndShakenBeforeItReports) {
  RewardBoxBadgeController& hammer = Badge(ResourceType::HammerBooster);
  GameObject& core = GameObject::Create("Core");
  // A position unlike the tagged targets' and a scale of 3 make it visible that the badge went to
  // this object and that its scale was reset.
  core.transform().SetPosition({-200, 100, 0});
  core.transform().SetLocalScale({3, 3, 3});
  hammer._coreRewardTarget = &gui::RectTransform::Of(core);
  harness.RunFor(1.0);
  bool reported = false;
  // The position is checked inside the callback, which proves the badge has already arrived when
  // it reports, not merely some time later.
  hammer.MoveRewardToTarget([&] {
    reported = true;
    EXPECT_NEAR(hammer.transform().Position().x, -200.0f, 0.5f);
  });
  // Runs just past the end of the flight. The target is still shaking then, so its scale is only
  // known to have left 3; after the shake it must settle at 1.
  harness.RunFor(animations.rewardItemMoveToTargetAnimation.Delay + animations.rewardItemMoveToTargetAnimation.Duration + 0.05);
  ASSERT_TRUE(reported);
  EXPECT_NE(core.transform().LocalScale().x, 3.0f) << "reset to 1 and shaking";
  harness.RunFor(RewardBoxBadgeController::TargetShakeDuration + 0.1);
  EXPECT_NEAR(core.transform().LocalScale().x, 1.0f, 1e-4);
}

TEST_F(RewardViewsTest, ABoxOpensOnlyForACountItCanShowAndMakesNoBadgeForMapItemScenarios) {
  // Coins come first and scenarios last, so the scenarios are at the end of each list.
  const auto rewards = [](int ordinary, int scenarios) {
    std::vector<ShopItem> list(static_cast<std::size_t>(ordinary), ShopItem{ResourceType::Coin, 5});
    for (int i = 0; i < scenarios; ++i) list.push_back({ResourceType::MapItemScenario, 1});
    return list;
  };
  std::vector<std::string>& messages = Log();
  // Scenarios do not count towards the limit: 13 coins with 5 scenarios are 18 rewards and open
  // with 13 badges, while 17 coins alone are refused. A refused box makes no badges, does not call
  // back and logs one message with the number.
  const struct {
    int ordinary, scenarios;
    int badges;  // -1: stays closed
    const char* error;
  } cases[] = {{13, 5, 13, ""}, {13, 1, 13, ""}, {0, 0, -1, "Invalid number of rewards: 0"},
               {17, 0, -1, "Invalid number of rewards: 17"}};
  for (const auto& c : cases) {
    RewardBoxController& box = Box();
    harness.RunFrames(1);
    // Emptied after the new box has had its first frame, so the single message expected comes from
    // OpenBox.
    messages.clear();
    int opened = 0;
    box.OpenBox(rewards(c.ordinary, c.scenarios), [&] { ++opened; }, SourceOrigin::None);
    harness.RunFor(1.0);
    const std::string at = std::to_string(c.ordinary) + "+" + std::to_string(c.scenarios);
    if (c.badges < 0) {
      EXPECT_EQ(opened, 0) << at;
      EXPECT_TRUE(box.RewardBadges().empty()) << at;
      ASSERT_EQ(messages.size(), 1u) << at;
      EXPECT_EQ(messages[0], c.error) << at;
    } else {
      EXPECT_EQ(opened, 1) << at;
      EXPECT_EQ(static_cast<int>(box.RewardBadges().size()), c.badges) << at;
    }
  }
}

// The badges' places are centred over the box whatever their number: one stands above its middle, three
// spread evenly around it.
TEST_F(RewardViewsTest, BadgePlacesAreCentredOverTheBoxForTheirCount) {
  GameObject& screen = GameObject::Create("Screen");
  screen.AddComponent<gui::RectTransform>().sizeDelta = {720, 1280};
  screen.AddComponent<gui::Canvas>();
  for (const int count : {1, 3}) {
    SCOPED_TRACE(std::to_string(count) + " rewards");
    RewardBoxController& box = Box();
    box.transform().SetParent(&screen.transform(), false);
    // The box stands away from the middle of its parent, so places centred on the screen instead
    // of the box would fail. It is given its parent first, because the position is local to it.
    box.transform().SetLocalPosition({40, -30, 0});
    harness.RunFrames(1);
    box.OpenBox(std::vector<ShopItem>(static_cast<std::size_t>(count), ShopItem{ResourceType::Coin, 5}), [] {},
                SourceOrigin::None);
    harness.RunFor(1.0);
    const float middle = box.transform().Position().x;
    const float first = box.badgeTargetPositions[0]->Position().x;
    const float last = box.badgeTargetPositions[static_cast<std::size_t>(count - 1)]->Position().x;
    // For one reward the first and last place are the same, so this checks that place itself; for
    // three it checks that the outer two lie evenly on both sides.
    EXPECT_NEAR((first + last) / 2, middle, 0.5f);
    EXPECT_GT(box.badgeTargetPositions[0]->Position().y, box.transform().Position().y) << "above the box";
    if (count == 3) {
      EXPECT_NEAR(box.badgeTargetPositions[1]->Position().x, middle, 0.5f);
      EXPECT_GT(last - first, 100.0f) << "spread, not stacked";
    }
  }
}

TEST_F(RewardViewsTest, ClaimsCallBackOnceAllBadgesReportedOrWhenTheLastOfTheListDoes) {
  RewardBoxController& animated = Box();
  animated.itemMoveBaseDelay = 0.2f;
  harness.RunFrames(1);
  animated.OpenBox({{ResourceType::Life, 1}, {ResourceType::Life, 1}, {ResourceType::Life, 1}}, [] {}, SourceOrigin::None);
  harness.RunFor(1.0);
  ASSERT_EQ(animated.RewardBadges().size(), 3u);
  int claimed = 0;
  animated.OnRewardsClaimed([&] { ++claimed; });
  // Each badge waits 0.2 longer than the one before, so the third starts at 2 times 0.2 = 0.4 and
  // ends one move later. Time is run to 0.1 before that moment, then to 0.1 after it.
  const float lastMoveEnds = 0.4f + animated.RewardBadges()[2]->itemMoveConfig.Duration;
  harness.RunFor(lastMoveEnds - 0.1);
  EXPECT_EQ(claimed, 0) << "the third badge is still flying";
  harness.RunFor(0.2);
  EXPECT_EQ(claimed, 1);
  harness.RunFor(1.0);
  EXPECT_EQ(claimed, 1);

  RewardBoxController& plain = Box();
  harness.RunFrames(1);
  // The order matters: the callback hangs on the last badge of the list. The ticket is last and
  // reports inside the call, so `moved` is 1 with no frame run, though the two coins come before
  // it.
  plain.OpenBox({{ResourceType::Coin, 1}, {ResourceType::Coin, 1}, {ResourceType::SeasonPassGoldenTicket, 1}}, [] {},
                SourceOrigin::None);
  harness.RunFor(1.0);
  int moved = 0;
  plain.MoveItemsToTarget([&] { ++moved; });
  EXPECT_EQ(moved, 1) << "a golden ticket has no target in the box's screen and reports at once";

  // A box that was never opened has no badge to report, so neither call ever runs its callback.
  // Code that must go on after a claim can't rely on it for an empty box.
  RewardBoxController& empty = Box();
  harness.RunFrames(1);
  int never = 0;
  empty.MoveItemsToTarget([&] { ++never; });
  empty.OnRewardsClaimed([&] { ++never; });
  harness.RunFor(1.0);
  EXPECT_EQ(never, 0);
}

TEST_F(RewardViewsTest, ADownwardBubbleIsMirroredByEditionAndFlip) {
  // An upward bubble keeps the scale (1, 1) even when flipped. A downward one gets y = -1, and its
  // x is 1 for the foreign edition and -1 otherwise, with the flip turning either sign round:
  // foreign and flipped gives -1, not foreign and flipped gives 1.
  const struct {
    bool foreign, downward, flip;
    float x, y;
  } cases[] = {{true, true, false, 1, -1}, {true, true, true, -1, -1}, {false, true, false, -1, -1},
               {false, true, true, 1, -1}, {false, false, true, 1, 1}};
  for (const auto& c : cases) {
    // Set before the box is made, so that the new box finds the edition of its own case and not
    // that of the one before.
    build.isForeign = c.foreign;
    RewardBoxData data;
    data.isClickable = true;
    data.showRewardsBubbleDownward = c.downward;
    data.flipRewardsXWise = c.flip;
    data.rewards = {{ResourceType::Coin, 5}};
    RewardBoxController& box = Box(data);
    harness.RunFrames(1);
    const engine::Vector3 scale = box.rewardPresentationContainer->LocalScale();
    EXPECT_EQ(scale.x, c.x) << c.foreign << c.downward << c.flip;
    EXPECT_EQ(scale.y, c.y) << c.foreign << c.downward << c.flip;
    EXPECT_FALSE(box.rewardsBubble->gameObject().ActiveSelf());
    // The bubble stays hidden until it is asked for. Its one child matches the one reward in the
    // data.
    box.OpenRewardBubblePopup();
    EXPECT_TRUE(box.rewardsBubble->gameObject().ActiveSelf());
    EXPECT_EQ(box.rewardsBubble->ChildCount(), 1);
  }
}

}  // namespace
}  // namespace tilvane::ui
