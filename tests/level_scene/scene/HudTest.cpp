/*
 * Exercises the icon lookups and goal counters of the level's heads-up display against the sprite
 * table loaded from the config assets. Both fixtures put that table and the UI helper into a board
 * test scope, from which the tests take the helper and the counter factory. Counter tests drive a
 * target tracker and then read the counter, which follows the tracker and adds the pieces still in
 * flight. The second fixture also runs engine frames, because pulses, tick animations and view
 * objects change over time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/config/ConfigAssets.h"
#include "app/config/ShopPackage.h"
#include "app/config/Sprites.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/TargetData.h"
#include "board/testing/BoardTestScope.h"
#include "level_scene/TargetItemController.h"
#include "level_scene/hud/TargetItemView.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "support/Harness.h"
#include "support/HarnessTest.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {
namespace {

using app::ResourceType;
using board::TargetItem;

// The icon lookups over the shipped sprite table.
class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    scope.Container().Bind<app::Sprites>().FromInstance(sprites);
    scope.Container().Bind<ui::UIHelper>().AsSingle();
  }
  ui::UIHelper& Helper() { return scope.Get<ui::UIHelper>(); }

  // Declared before the scope, so it is built before the constructor body binds it and is
  // destroyed after the container.
  app::Sprites sprites = app::ConfigAssets::Load<app::Sprites>();
  board::testing::BoardTestScope scope;
};

// A goal's icon is drawn with the art of the piece it counts, as the board shows that piece: over every goal
// of the shipped levels, the icon's picture is one the board draws a piece with. The goals that count fired
// combinations show the pair, which no single piece is drawn with.
TEST_F(HudTest, EveryGoalOfTheLevelSetShowsThePictureOfThePieceItCounts) {
  const auto atlasText = engine::Resources::LoadText("art/atlas");
  ASSERT_TRUE(atlasText);
  const nlohmann::json atlas = nlohmann::json::parse(*atlasText);
  std::map<std::string, std::string> art;  // sprite name -> picture file
  std::set<std::string> boardArt;          // the pictures the board's pieces are drawn with
  // The atlas may be a bare array or an object holding the array under "sprites"; at() throws if
  // it is neither.
  for (const auto& entry : atlas.is_array() ? atlas : atlas.at("sprites")) {
    const std::string name = entry.at("name");
    const std::string svg = entry.value("svg", "");
    art[name] = svg;
    // Searching from position 0 makes this a prefix test: "Board/Item/Hotdog" matches, while a
    // name with "Board/" further in does not.
    if (name.rfind("Board/", 0) == 0) boardArt.insert(svg);
  }
  const std::set<TargetItem> combinations{
      TargetItem::BombBlasterCombination,    TargetItem::BombBombCombination,     TargetItem::BlasterBlasterCombination,
      TargetItem::BombRainbowCombination,    TargetItem::BlasterRainbowCombination, TargetItem::RocketRainbowCombination,
      TargetItem::RainbowRainbowCombination, TargetItem::RocketRocketCombination, TargetItem::RainbowRocketLineblasterBomb};
  const board::LevelDataContainer index = board::LevelLoader::LoadLevelDataContainer("CoreGame\\Levels\\LevelDataContainer");
  // A set, so a goal used by many levels and versions is checked once.
  std::set<TargetItem> goals;
  for (const auto& level : index.levelData)
    for (const auto& version : level.versions)
      for (const board::TargetData& target : version.targets) goals.insert(target.type);
  // Keeps the loop below from passing with little or nothing to check if the levels load without
  // targets.
  ASSERT_GT(goals.size(), 10u);
  for (TargetItem goal : goals) {
    if (combinations.contains(goal)) continue;
    const std::string& sprite = Helper().GetTargetIconSprite(goal);
    // The enum's numeric value is the index, so the name table has to follow the enum's order. The
    // name only serves the failure messages.
    const std::string name = board::EnumTraits<TargetItem>::Names()[static_cast<int>(goal)];
    // Must come before art[sprite] is read, since operator[] on a map would insert an empty
    // picture for an unknown sprite.
    ASSERT_TRUE(art.contains(sprite)) << name << ": no art named " << sprite;
    EXPECT_TRUE(boardArt.contains(art[sprite])) << name << "'s icon " << sprite << " (" << art[sprite]
                                                << ") is not a picture the board draws a piece with";
  }
  // Picture files are compared, not sprite names: an icon and a board piece may be two atlas names
  // for one picture.
  EXPECT_EQ(art[Helper().GetTargetIconSprite(TargetItem::Hotdog)], art["Board/Item/Hotdog"]);
}

TEST_F(HudTest, IconTablesPickTheirSpritesAndNameTheArgumentOfAKindWithout) {
  // The sprite fields are not always named after the goal: Hotdog draws from Doughnut and
  // CottonCandy from Suds.
  EXPECT_EQ(Helper().GetTargetIconSprite(TargetItem::Hotdog), sprites.Doughnut);
  EXPECT_EQ(Helper().GetTargetIconSprite(TargetItem::CottonCandy), sprites.Suds);
  EXPECT_EQ(Helper().GetTargetIconSprite(TargetItem::SteamPot), sprites.steamPot);
  // The second argument picks the thin variant; left out, as on the next line, it gives the full
  // icon.
  EXPECT_EQ(Helper().GetResourceTypeSprite(ResourceType::ExtraMoveBooster, true), sprites.thinExtraMoveBooster);
  EXPECT_EQ(Helper().GetResourceTypeSprite(ResourceType::ExtraMoveBooster), sprites.extraMoveBooster);
  EXPECT_EQ(Helper().GetResourceTypeSprite(ResourceType::InfiniteRainbow), sprites.RainbowPowerUp);
  EXPECT_EQ(Helper().GetResourceTypeSprite(ResourceType::RewardPassGoldenTicket), sprites.seasonPassGoldenTicket);
  // A resource without an icon can answer with an empty name, whereas None below is refused with
  // an exception.
  EXPECT_EQ(Helper().GetResourceTypeSprite(ResourceType::MapItemScenario), "");
  EXPECT_EQ(Helper().GetItemSprite(board::ItemType::RewardPassItem), sprites.rewardPassCollectiveItemAddOn);
  // Without this, the Hotdog check above would also hold if both sides were empty.
  EXPECT_NE(sprites.Doughnut, "");

  // True only when the call throws std::out_of_range whose text is exactly the argument's name. A
  // call that returns normally gives false, and an exception of another type passes through and
  // fails the test.
  const auto raisesNaming = [](auto&& call, const std::string& argument) {
    try {
      call();
    } catch (const std::out_of_range& error) {
      return error.what() == argument;
    }
    return false;
  };
  EXPECT_TRUE(raisesNaming([&] { Helper().GetTargetIconSprite(TargetItem::HotdogMaker); }, "targetItem"));
  EXPECT_TRUE(raisesNaming([&] { Helper().GetTargetIconSprite(TargetItem::None); }, "targetItem"));
  EXPECT_TRUE(raisesNaming([&] { Helper().GetResourceTypeSprite(ResourceType::None); }, "type"));
  EXPECT_TRUE(raisesNaming([&] { Helper().GetPowerUpPopupSprite(ResourceType::Life); }, "type"));
  EXPECT_TRUE(raisesNaming([&] { Helper().GetItemSprite(board::ItemType::Bead); }, "itemType"));
}

TEST_F(HudTest, ShopPackagesShowTheCoinIconOrTheBundleIconOfTheirPlace) {
  // Place 2 is read below as shopBundleIcons[1], so the table needs two entries before that index
  // is valid.
  ASSERT_GE(sprites.shopBundleIcons.size(), 2u);
  app::ShopPackage package;
  package.SortOrder = 2;
  EXPECT_EQ(Helper().GetShopPackageSprite(package, app::PackageType::Coin), sprites.coinPackage);
  // SortOrder counts from 1 while the table counts from 0, so place 2 takes element 1.
  EXPECT_EQ(Helper().GetShopPackageSprite(package, app::PackageType::Bundle), sprites.shopBundleIcons[1]);
  EXPECT_EQ(Helper().GetShopPackageSprite(package, app::PackageType::StarterOffer), "");
  // The two places just outside the valid range 1 to size: with two icons these are 0 and 3, and
  // both must throw instead of reading past the table.
  for (int place : {0, static_cast<int>(sprites.shopBundleIcons.size()) + 1}) {
    package.SortOrder = place;
    EXPECT_THROW(Helper().GetShopPackageSprite(package, app::PackageType::Bundle), std::out_of_range) << place;
  }
}

TEST_F(HudTest, LiveEventsShowTheirOwnIconAndKindsWithoutOneShowNothing) {
  using live_events::LiveEventType;
  // The sprite member is a reference into the fixture's table, so the rows stay valid for the
  // whole test and copy no strings.
  const struct {
    LiveEventType type;
    const std::string& sprite;
  } cases[] = {
      {LiveEventType::SeasonPass, sprites.seasonPassCollectiveItemAddOn},
      {LiveEventType::RewardPass, sprites.rewardPassCollectiveItemAddOn},
      {LiveEventType::RocketCannon, sprites.rocketCannonIcon},
      {LiveEventType::TeamsTournament, sprites.teamChestIcon},
      {LiveEventType::TeamChest, sprites.teamChestIcon},
      {LiveEventType::KnightRace, sprites.knightRaceIcon},
      {LiveEventType::SpaceRace, sprites.spaceRaceIcon},
      {LiveEventType::SuperBall, sprites.superBallIcon},
      {LiveEventType::LavaQuest, sprites.lavaQuestIcon},
  };
  for (const auto& c : cases) {
    // Kinds without an icon answer with an empty name, so an unfilled sprite field would match
    // that answer and hide a missing icon.
    EXPECT_NE(c.sprite, "") << static_cast<int>(c.type);
    EXPECT_EQ(Helper().GetLiveEventIcon(c.type), c.sprite) << static_cast<int>(c.type);
  }
  EXPECT_EQ(Helper().GetLiveEventIcon(LiveEventType::None), "");
  // A raw number cast to the enum gets the same empty answer as None, not an exception.
  EXPECT_EQ(Helper().GetLiveEventIcon(static_cast<LiveEventType>(24)), "");
}

TEST_F(HudTest, ReparentedItemsKeepTheirLocalPlaceAndScale) {
  // This fixture does not derive from HarnessTest, so the test brings its own harness before it
  // creates game objects.
  tilvane::testing::Harness harness;
  auto& from = engine::GameObject::Create("From");
  from.transform().SetPosition({5.0f, 5.0f, 0.0f});
  from.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  auto& to = engine::GameObject::Create("To");
  to.transform().SetPosition({-3.0f, 1.0f, 0.0f});
  auto& item = engine::GameObject::Create("Item", &from.transform());
  item.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
  item.transform().SetLocalScale({0.5f, 0.5f, 1.0f});

  // Under From the item sits at world (7, 9) with scale 1. Keeping that world place would give it
  // local position (10, 8) and scale 1 under To; the checks below demand the old local values
  // instead, which move it to world (-2, 3).
  Helper().SetItemParent(item.transform(), to.transform());
  EXPECT_EQ(item.transform().Parent(), &to.transform());
  EXPECT_EQ(item.transform().LocalPosition(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(item.transform().LocalScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
}

TEST_F(HudTest, GoalCounterCountsPiecesInFlightAndTicksOnlyWhenAllHaveLanded) {
  board::TargetTracker tracker(TargetItem::RedBead, board::TargetCategory::DestructionBased,
                               scope.Get<board::SessionDataContainer>());
  tracker.AddAmount(3, -1);
  auto& counter = static_cast<TargetItemController&>(*scope.Get<TargetItemController::Factory>().Create(&tracker));
  EXPECT_EQ(counter.Icon(), sprites.RedBeadTarget);
  EXPECT_EQ(counter.CountText(), "3");
  EXPECT_EQ(counter.GatheredAnimationCount(), 0);

  // A piece leaves the board: it still counts until it lands.
  counter.IncreasePendingGatherings();
  // The flight is registered before the tracker drops, so the shown number never dips: 2 remaining
  // plus 1 in flight is still 3.
  tracker.DecreaseRemainingTarget();
  EXPECT_EQ(counter.CountText(), "3");
  counter.DecreasePendingGatherings();
  EXPECT_EQ(counter.CountText(), "2");

  // The last two are gathered together; the tick waits for the second flight.
  counter.IncreasePendingGatherings();
  counter.IncreasePendingGatherings();
  tracker.DecreaseRemainingTarget();
  tracker.DecreaseRemainingTarget();
  counter.DecreasePendingGatherings();
  // Nothing remains on the board, but one piece is still flying: 0 + 1 = 1, so the goal does not
  // yet count as reached.
  EXPECT_EQ(counter.CountText(), "1");
  EXPECT_FALSE(counter.IsTickShown());
  counter.DecreasePendingGatherings();
  EXPECT_EQ(counter.CountText(), "0");
  EXPECT_TRUE(counter.IsTickShown());
  EXPECT_FALSE(counter.IsNumberShown());
  // Completion is counted once, although two flights ended after the tracker had already reached
  // zero.
  EXPECT_EQ(counter.GoalCompleteCount(), 1);

  // A generated piece raises the goal again: the number comes back.
  tracker.AddAmount(1, -1);
  // Invoked by the test after the amount is raised, so the counter refreshes from a remaining
  // amount of 1.
  tracker.OnGatheredAmountDecreasedEvent.Invoke();
  EXPECT_EQ(counter.CountText(), "1");
  EXPECT_TRUE(counter.IsNumberShown());
  EXPECT_FALSE(counter.IsTickShown());
}

// A counter shown with its icon, number and tick, the pulse tuned to 0.1 s of delay and 0.2 s per half.
class GoalCounterViewTest : public tilvane::testing::HarnessTest {
 protected:
  GoalCounterViewTest() {
    // The catalogue is shared beyond this fixture, so it is set before the skeleton component is
    // added and cleared again in the destructor. The numbers are animation lengths in seconds; the
    // tick test times its wait by the 0.6.
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(
        R"({"skeletons": {"goal_tick": {"animations": {"goal_complete": 0.6, "idle": 1.0}}}})"));
    scope.Container().Bind<app::Sprites>().FromInstance(sprites);
    scope.Container().Bind<ui::UIHelper>().AsSingle();
    // Starts hidden, so a visible tick later on can only come from the counter.
    tick.SetActive(false);
    tickSkeleton = &tick.AddComponent<anim::SkeletonAnimation>();
    tickSkeleton->skeletonDataName = "goal_tick";
  }
  ~GoalCounterViewTest() override { anim::SkeletonCatalogue::SetShared(nullptr); }

  // Makes a counter from the plain factory and wires the fixture's own objects into it by hand,
  // with no view template involved. The tracker is passed by address and has to outlive the
  // counter's use of it.
  TargetItemController& Counter(board::TargetTracker& tracker) {
    auto& counter = static_cast<TargetItemController&>(*scope.Get<TargetItemController::Factory>().Create(&tracker));
    counter.icon = &icon.transform();
    counter.countObject = &number;
    counter.tickSkeleton = tickSkeleton;
    // With these values a pulse waits until 0.1 s, grows to 1.5 by 0.3 s and is back at its
    // starting scale by 0.5 s.
    counter.animationConfig = {0.2f, 0.1f, 1.5f, board::Ease::Linear};
    return counter;
  }
  float IconScale() const { return icon.transform().LocalScale().x; }
  std::string TickAnimation() const {
    // Track 0 has no entry until something plays, so null is reported as an empty name.
    const anim::TrackEntry* current = tickSkeleton->GetAnimationState().GetCurrent(0);
    return current != nullptr ? current->AnimationName() : "";
  }

  app::Sprites sprites = app::ConfigAssets::Load<app::Sprites>();
  board::testing::BoardTestScope scope;
  // The harness belongs to the base class, so it already exists when these initialisers create
  // their objects.
  engine::GameObject& icon = engine::GameObject::Create("Icon");
  engine::GameObject& number = engine::GameObject::Create("Count");
  engine::GameObject& tick = engine::GameObject::Create("Tick");
  anim::SkeletonAnimation* tickSkeleton = nullptr;
};

TEST_F(GoalCounterViewTest, AGatheredPiecePulsesTheIconOneAtATimeAndTheReachedGoalPlaysItsTick) {
  board::TargetTracker tracker(TargetItem::RedBead, board::TargetCategory::DestructionBased,
                               scope.Get<board::SessionDataContainer>());
  tracker.AddAmount(3, -1);
  TargetItemController& counter = Counter(tracker);

  // No flight is pending here, so the counter reacts to the tracker's drop at once and starts the
  // pulse.
  tracker.DecreaseRemainingTarget();
  harness.RunFor(0.08);
  EXPECT_FLOAT_EQ(IconScale(), 1.0f) << "the pulse waits its delay";
  // 0.08 + 0.22 = 0.30 s, the peak. The linear ease moves 2.5 units of scale per second, so the
  // tolerance of 0.05 allows about 0.02 s of frame rounding.
  harness.RunFor(0.22);
  EXPECT_NEAR(IconScale(), 1.5f, 0.05f);
  // A second piece lands mid-pulse: no new pulse starts from the grown scale.
  tracker.DecreaseRemainingTarget();
  // Both pieces are counted even though only one pulse is running.
  EXPECT_EQ(counter.GatheredAnimationCount(), 2);
  // Reaches 0.70 s, past the pulse's end at 0.50 s. A second pulse begun at the peak would have
  // taken 1.5 as its resting scale and left the icon enlarged.
  harness.RunFor(0.4);
  EXPECT_NEAR(IconScale(), 1.0f, 0.001f) << "back to where it started";
  EXPECT_TRUE(number.ActiveSelf());
  EXPECT_FALSE(tick.ActiveSelf());

  tracker.DecreaseRemainingTarget();
  // Checked without running a frame: number and tick swap within the tracker's call.
  EXPECT_FALSE(number.ActiveSelf());
  EXPECT_TRUE(tick.ActiveSelf());
  EXPECT_EQ(TickAnimation(), "goal_complete");
  // Longer than the 0.6 s of goal_complete, so the queued idle has taken over the track.
  harness.RunFor(0.7);
  EXPECT_EQ(TickAnimation(), "idle") << "queued behind the tick";

  tracker.AddAmount(1, -1);
  // The counter test raises the decreased event at this point and this one the increased event;
  // after either, the number is back and the tick hidden.
  tracker.OnGatheredAmountIncreasedEvent.Invoke();
  EXPECT_TRUE(number.ActiveSelf());
  EXPECT_FALSE(tick.ActiveSelf());
}

TEST_F(GoalCounterViewTest, ACounterMadeWithItsViewFillsItAndKeepsCountingOnceTheViewIsGone) {
  // Registered first, under the same path the recipe is given below.
  RegisterTargetItemTemplate("Tests\\TargetItem");
  auto& container = engine::GameObject::Create("Targets");
  const auto factory = MakeTargetItemViewRecipe(scope.Container(), "Tests\\TargetItem", &container.transform());
  // No amount is added to this tracker, so its goal is already reached when its counter is made.
  board::TargetTracker reached(TargetItem::Box, board::TargetCategory::DestructionBased,
                               scope.Get<board::SessionDataContainer>());
  board::TargetTracker open(TargetItem::RedBead, board::TargetCategory::DestructionBased,
                            scope.Get<board::SessionDataContainer>());
  open.AddAmount(2, -1);
  auto& done = static_cast<TargetItemController&>(*factory->Create(&reached));
  auto& counter = static_cast<TargetItemController&>(*factory->Create(&open));

  const auto views = container.transform().Children();
  // Guards the two index reads below. Children are expected in creation order: the reached goal's
  // view first, the open one's second.
  ASSERT_EQ(views.size(), 2u);
  const auto& doneView = *views[0]->gameObject().GetComponent<TargetItemView>();
  const auto& view = *views[1]->gameObject().GetComponent<TargetItemView>();
  EXPECT_EQ(view.iconImage->sprite, sprites.RedBeadTarget);
  EXPECT_EQ(view.countText->GetText(), "2");
  EXPECT_TRUE(view.countText->gameObject().ActiveSelf());
  EXPECT_FALSE(view.tickSkeletonGraphic->gameObject().ActiveSelf());
  // A goal with nothing to gather shows its tick from the start.
  EXPECT_TRUE(done.IsTickShown());
  EXPECT_FALSE(doneView.countText->gameObject().ActiveSelf());
  EXPECT_TRUE(doneView.tickSkeletonGraphic->gameObject().ActiveSelf());

  open.DecreaseRemainingTarget();
  EXPECT_EQ(view.countText->GetText(), "1");

  // The heads-up display ends before the level's goals do.
  engine::Engine::Current().Destroy(container);
  // From here on view and doneView refer to destroyed components and must not be read; the
  // remaining checks go through the counter alone.
  harness.Frame();
  open.DecreaseRemainingTarget();
  EXPECT_EQ(counter.CountText(), "0");
  EXPECT_TRUE(counter.IsTickShown());
  // Gives anything the last piece started time to run without a view, so a leftover use of the
  // destroyed objects would surface here.
  harness.RunFor(0.5);
}

}  // namespace
}  // namespace tilvane::level
