// The pass events' reward side on both passes: the step cards' rule and claims, the golden ticket purchase
// with its perks, the final chest, the ready-rewards milestones, the end of the event and the later grant of
// the kept rewards, with time from a manual clock and the map as a recording double.
#include <gtest/gtest.h>

#include <deque>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/DesignConfigs.h"
#include "app/config/ShopPackage.h"
#include "economy/shop/IPassLifeLimit.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/PlayerPrefsFixture.h"
#include "live_events/season_pass/IPassAnalytics.h"
#include "live_events/season_pass/IPassChatGift.h"
#include "live_events/season_pass/IPassMap.h"
#include "live_events/season_pass/IPassTaskModel.h"
#include "live_events/season_pass/PassRig.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "server/DDADataManager.h"
#include "social/IPassEventsActivity.h"
#include "social/ProfileAvatarManager.h"
#include "storage/RewardPassData.h"
#include "storage/ResourcesData.h"
#include "storage/SeasonPassData.h"
#include "storage/SettingsData.h"

namespace tilvane::live_events {
namespace {

using app::ResourceType;
using app::RewardType;
using Card = SeasonPassStepCardState;
using namespace std::chrono_literals;

// One journal for every double, so a test reads the order of a purchase's steps.
using Journal = std::vector<std::string>;

// Stands in for the map by storing what the pass asks for. Callbacks are either run at once (a
// played task) or kept until the test fires them (a preview, a rewards canvas), which lets a test
// look at the state before and after the player's action.
struct RecordingMap final : IPassMap {
  bool IsMapInDefaultState() const override { return defaultState; }
  void QueueFinishPopup(LiveEventType pass) override { queued.push_back(pass); }
  // The task finishes inside the call: it is in done before onComplete runs, so a pass that asks
  // IsTaskDone from its callback already gets true. A claim of a scenario is therefore complete
  // when ClaimStepReward returns.
  void DoSeasonPassTask(int taskNumber, std::function<void()> onComplete) override {
    played.push_back(taskNumber);
    done.push_back(taskNumber);
    if (onComplete) onComplete();
  }
  bool IsTaskDone(int taskNumber) const override { return std::find(done.begin(), done.end(), taskNumber) != done.end(); }
  // Adds to done but not to played. That difference is how a test tells a scenario that was merely
  // marked from one that was played.
  void MarkSeasonPassTaskDone(int taskNumber) override { done.push_back(taskNumber); }
  struct Task final : IPassTaskModel {
    explicit Task(int number) : number(number) {}
    int TaskNumber() const override { return number; }
    int number;
  };
  // The result points into tasks, so it stays good only while that container is left as it is. A
  // number with no task gives null, which is how a scenario absent from this map looks to the
  // pass.
  const IPassTaskModel* GetSeasonPassTaskModel(int taskNumber) override {
    for (const Task& task : tasks)
      if (task.number == taskNumber) return &task;
    return nullptr;
  }
  void PreviewTasks(const std::vector<const IPassTaskModel*>& shown, const std::string& title, int blinkTaskNumber,
                    std::function<void()> onFinish) override {
    previews.push_back({{}, title, blinkTaskNumber});
    for (const IPassTaskModel* task : shown) previews.back().tasks.push_back(task->TaskNumber());
    // The callback is only stored here. The preview counts as running until the test calls
    // finishPreview.
    finishPreview = std::move(onFinish);
  }
  // Nothing is granted by showing. The pass's onClose waits in close until Close runs it, and a
  // test can drop it instead to act out a canvas that never closed.
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) override {
    shown.push_back(items);
    close = std::move(onClose);
  }
  void ResetSeasonPassTasks() override {
    // Counted before the throw, so a failing reset still shows up in resets.
    ++resets;
    if (resetFails) throw std::runtime_error("the map's tasks are busy");
  }
  // The player closes the canvas.
  void Close() {
    // The callback is taken out and the slot emptied before it runs. If the callback opens another
    // canvas, the new close action is then not wiped out, and a second Close without a new canvas
    // does nothing.
    auto action = std::move(close);
    close = nullptr;
    if (action) action();
  }

  struct Preview {
    std::vector<int> tasks;
    std::string title;
    int blink;
  };
  bool defaultState = true;
  int resets = 0;
  bool resetFails = false;
  std::deque<Task> tasks;  // the map's pass tasks
  std::vector<Preview> previews;
  std::function<void()> finishPreview;
  std::vector<LiveEventType> queued;
  std::vector<int> played, done;
  std::vector<std::vector<app::ShopItem>> shown;
  std::function<void()> close;
};

// Purchases go to the shared journal because their order against other doubles matters. Claims and
// chests go to lists of their own, so they never disturb an expected journal.
struct RecordingAnalytics final : IPassAnalytics {
  explicit RecordingAnalytics(Journal& journal) : journal(journal) {}
  void OnPurchaseGoldenTicket(LiveEventType pass, const std::string& sku) override {
    journal.push_back("analytics " + std::to_string(static_cast<int>(pass)) + " sku=" + sku);
  }
  void OnClaimReward(LiveEventType, bool golden, const app::RewardContent& content, int scenarioNumber) override {
    // Throws before recording, so a failed claim leaves no entry in claims.
    if (throwOnClaim) throw std::runtime_error("the service is down");
    claims.push_back({golden, content.rewardType, scenarioNumber});
  }
  void OnClaimFinalChestReward(LiveEventType, const std::vector<app::ShopItem>& items) override { chests.push_back(items); }

  struct Claim {
    bool golden;
    RewardType type;
    int scenarioNumber;
  };
  Journal& journal;
  bool throwOnClaim = false;
  std::vector<Claim> claims;
  std::vector<std::vector<app::ShopItem>> chests;
};

struct RecordingGift final : IPassChatGift {
  explicit RecordingGift(Journal& journal) : journal(journal) {}
  void CacheSpecialBaseSeasonPassMessage(std::int64_t expirationDate, int messageType) override {
    journal.push_back("gift " + std::to_string(messageType) + " until " + std::to_string(expirationDate));
  }
  Journal& journal;
};

struct PassesRunning final : social::IPassEventsActivity {
  bool IsAnyPassActive() const override { return true; }
};

// The composition's rule: the reward pass's perk first, then the season pass's.
struct PassLimit final : economy::IPassLifeLimit {
  // A perk counts only while its pass answers IsLifeLimitIncreased with true. When the reward pass
  // has ended the check falls through to the season pass, and when neither counts the empty result
  // leaves the ordinary limit in force.
  std::optional<int> GetRaisedLifeLimit() const override {
    if (rewardPass && rewardPass->IsLifeLimitIncreased()) return rewardLimit;
    if (seasonPass && seasonPass->IsLifeLimitIncreased()) return seasonLimit;
    return std::nullopt;
  }
  // A null pass is skipped. The two limits below are plain numbers that a test sets by hand; they
  // are not read from the passes' configs.
  const BaseSeasonPassManager* rewardPass = nullptr;
  const BaseSeasonPassManager* seasonPass = nullptr;
  int rewardLimit = 0, seasonLimit = 0;
};

// Records the purchase event and the missions step in the journal, and counts reschedules.
template <class Base>
class Recording final : public Base {
 public:
  explicit Recording(Journal& journal) : journal(journal) {}
  Journal& journal;
  int reschedules = 0;

 protected:
  void ScheduleNotificationsNow() override { ++reschedules; }
  // The entry is written before the base step runs, so it marks when the missions step begins, and
  // the real step still takes place.
  void AdvanceGoldenTicketMissions() override {
    journal.push_back("missions");
    Base::AdvanceGoldenTicketMissions();
  }
};

// Leaves rewardType at its default, which is what makes this a plain resource reward, unlike the
// helpers below that set the type.
app::RewardContent Resource(ResourceType type, int amount) {
  app::RewardContent reward;
  reward.resourceType = type;
  reward.amount = amount;
  return reward;
}

app::RewardContent Chest(std::vector<app::ShopItem> items) {
  app::RewardContent reward;
  reward.rewardType = RewardType::Chest;
  reward.chestItems = std::move(items);
  return reward;
}

// For rewards that carry no amount. scenarioNumber is an index into the config's scenarioDetails,
// not a task number: with the track below, 1 leads to task 901.
app::RewardContent Kind(RewardType type, int scenarioNumber = 0) {
  app::RewardContent reward;
  reward.rewardType = type;
  reward.scenarioNumber = scenarioNumber;
  return reward;
}

// Runs both real passes against one set of saved data, one balance and one set of doubles. Each
// pass has its own rig with its own config and container, while the economy objects come from the
// services container and are handed to both rigs.
class PassRewardsTest : public testing::PlayerPrefsFixture {
 protected:
  PassRewardsTest() {
    dda.SetPlayerPrefsManager(*prefs);
    // The ordinary life limit, which GetMaximumLife returns when no pass perk counts.
    design.MaxLife = 5;
    lives = &engine::GameObject::Create("Lives").AddComponent<economy::LifeManager>();
    limit.seasonPass = &season;
    limit.rewardPass = &reward;
    services.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    services.Bind<server::DDADataManager>().FromInstance(dda);
    services.Bind<economy::ShopStateManager>().FromInstance(shopState);
    services.Bind<app::DesignConfigs>().FromInstance(design);
    services.Bind<economy::IPassLifeLimit>().FromInstance(limit);
    services.Bind<economy::LifeManager>().FromInstance(*lives);
    services.Bind<social::IPassEventsActivity>().FromInstance(running);
    services.Bind<economy::ResourceManager>().AsSingle();
    services.Bind<social::ProfileAvatarManager>().AsSingle();
    // The life manager was made by AddComponent and not by the container, so its dependencies are
    // injected by hand. This comes after the bindings above, since they are what it is injected
    // with.
    services.Inject(*lives);
    resources = &services.Resolve<economy::ResourceManager>();
    avatars = &services.Resolve<social::ProfileAvatarManager>();
    // Both rigs get the same instances, so a reward from either pass lands in the one balance that
    // Balance() reads.
    for (di::DiContainer* c : {&seasonRig.container, &rewardRig.container}) {
      c->Bind<economy::ResourceManager>().FromInstance(*resources);
      c->Bind<economy::LifeManager>().FromInstance(*lives);
      c->Bind<social::ProfileAvatarManager>().FromInstance(*avatars);
      c->Bind<IPassAnalytics>().FromInstance(analytics);
      c->Bind<IPassChatGift>().FromInstance(gift);
    }
    UseTrack(seasonRig.config);
    UseTrack(rewardRig.config);
    // A plain avatar to start from. A ticket purchase turns it into 7_G and the end of the event
    // turns it back into 7.
    prefs->SettingsData->SetAvatarUrl("7");
  }
  ~PassRewardsTest() override {
    // Runs while the map and both passes are still alive, because members are destroyed only after
    // this body. A pass that a test never attached, or has already detached, goes through the same
    // call.
    season.DetachMap(&map);
    reward.DetachMap(&map);
  }

  // T = [4, 6, 10, 5, 5, 8]; two packs, the second's second package skipping 3 steps up to step 2.
  static void UseTrack(app::SeasonPassBaseConfigs& config) {
    config.listOfStepLists = {{app::StepProgressionType::LevelCompletion, {4, 6, 10, 5, 5, 8}}};
    std::vector<app::StepReward> steps(6);
    // The two golden amounts are for pack 0 and pack 1. As 10, 30 and 40 all differ, a coin total
    // shows which card and which pack were used.
    for (auto& step : steps) {
      step.normalReward = Resource(ResourceType::Coin, 10);
      step.goldenRewards = {Resource(ResourceType::Coin, 30), Resource(ResourceType::Coin, 40)};
    }
    config.listOfRewardLists = {{steps}};
    // The position matters: scenario number 0 is task 900 and number 1 is task 901.
    config.scenarioDetails = {{900, {}}, {901, {}}};
    config.packs.resize(2);
    config.packs[1].packageId = "gold";
    config.packs[1].discountedPackageId = "gold_disc";
    config.packs[1].secondPackageId = "gold2";
    config.packs[1].discountedSecondPackageId = "gold2_disc";
    config.packs[1].sku = "com.gold";
    // A purchase of the second package at step 2 moves to 2 + 3 = 5. At step 3 it is above maxStep
    // and moves nothing, though the ticket is still given.
    config.packs[1].steps = 3;
    config.packs[1].maxStep = 2;
    config.packs[1].finalChestItems = {{ResourceType::Coin, 500}, {ResourceType::HammerBooster, 2}};
    config.seasonPassMaxLifeLimit = 8;
    config.readyRewardsPopupMinLevel = 3;
  }
  static app::ShopPackage Package(std::string id) {
    app::ShopPackage package;
    package.UniqueId = std::move(id);
    return package;
  }
  // An ASSERT here leaves only this helper. If a start fails, the failure is recorded but the
  // calling test goes on. The map is attached last, so tests that need a pass off the map start
  // the rig themselves or detach it again.
  void StartBoth() {
    ASSERT_TRUE(seasonRig.Start(1));
    ASSERT_TRUE(rewardRig.Start(1));
    season.AttachMap(&map);
    reward.AttachMap(&map);
  }
  // The event's end as its schedule brings it: past its end, then past the post-active window.
  void Finish(BaseSeasonPassManager& pass) {
    // The clock is shared, so this moves time for both passes, but only the given pass is ticked.
    // The other one keeps its running state until its own Tick, and the life limit test relies on
    // that.
    clock.Advance(48h);
    pass.Tick();
    pass.Tick();
    ASSERT_FALSE(pass.IsEventActive());
    ASSERT_FALSE(pass.IsEventPostActive());
  }
  storage::SeasonPassBaseData& SeasonData() { return *prefs->SeasonPassData; }
  storage::SeasonPassBaseData& RewardData() { return *prefs->RewardPassData; }
  storage::ResourcesData& Balance() { return *prefs->ResourcesData; }

  // Order of declaration matters from here on: members are built from top to bottom and destroyed
  // in reverse. The clock precedes what uses it, and the journal precedes the doubles and passes
  // that keep a reference to it.
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  Journal journal;
  RecordingMap map;
  RecordingAnalytics analytics{journal};
  RecordingGift gift{journal};
  PassesRunning running;
  PassLimit limit;
  server::DDADataManager dda;
  economy::ShopStateManager shopState;
  app::DesignConfigs design;
  economy::LifeManager* lives = nullptr;
  di::DiContainer services;
  economy::ResourceManager* resources = nullptr;
  social::ProfileAvatarManager* avatars = nullptr;
  Recording<SeasonPassManager> season{journal};
  Recording<RewardPassManager> reward{journal};
  // The rigs come last so that they are destroyed first, before the passes they drive and before
  // the services container that owns the resource manager they were given.
  testing::PassRig<Recording<SeasonPassManager>> seasonRig{season, {app::CoreLevelContext::Main}, prefs.get()};
  testing::PassRig<Recording<RewardPassManager>> rewardRig{reward, {app::CoreLevelContext::Main}, prefs.get()};
};

TEST_F(PassRewardsTest, TheSecondPackageSkipsStepsUpToItsMaxStepAndAddsTheirPoints) {
  StartBoth();
  struct Case {
    const char* name;
    int step;
    std::string package;
    int stepAfter;
    int added;
  };
  const std::vector<Case> cases = {
      {"second package at step 2", 2, "gold2", 5, 20},  // A(4) - A(1) = 30 - 10
      {"second package above its max step", 3, "gold2", 3, 0},
      {"discounted second package", 2, "gold2_disc", 5, 20},
      {"first package", 2, "gold", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Activation data comes first and the case's own step and counters after it, so each case
    // starts from the same numbers whatever the purchase before it added.
    season.SetActivationData();
    SeasonData().SetSeasonPassStep(c.step);
    SeasonData().SetSeasonPassCollectedItems(7);
    SeasonData().SetSeasonPassLastSubmittedCollectedItems(5);
    // The count keeps growing over the cases, so only its difference tells whether this purchase
    // rescheduled the notifications.
    const int reschedules = season.reschedules;
    season.OnPurchaseGoldenTicket(Package(c.package));
    EXPECT_EQ(SeasonData().SeasonPassStep(), c.stepAfter);
    // Steps 2, 3 and 4 are skipped, worth 10 + 5 + 5 = 20 points. The same 20 goes to the
    // collected and to the last submitted count, 7 to 27 and 5 to 25, so the 2 points not yet
    // submitted stay 2.
    EXPECT_EQ(SeasonData().SeasonPassCollectedItems(), 7 + c.added);
    EXPECT_EQ(SeasonData().SeasonPassLastSubmittedCollectedItems(), 5 + c.added);
    EXPECT_EQ(SeasonData().SeasPassPackNumber(), 1);
    EXPECT_EQ(season.reschedules - reschedules, c.added > 0 ? 1 : 0);
  }
}

// Pack 0 now has gold2 as its first package while pack 1 has it as its second. A search that took
// the first pack with any matching id would stop at pack 0 and skip no steps; the expected result
// is pack 1 and step 2 + 3 = 5.
TEST_F(PassRewardsTest, AnIdThatIsOnePacksFirstPackageAndAnothersSecondPicksTheSecond) {
  seasonRig.config.packs[0].packageId = "gold2";
  StartBoth();
  SeasonData().SetSeasonPassStep(2);
  season.OnPurchaseGoldenTicket(Package("gold2"));
  EXPECT_EQ(SeasonData().SeasPassPackNumber(), 1);
  EXPECT_EQ(SeasonData().SeasonPassStep(), 5);
}

TEST_F(PassRewardsTest, AGoldenTicketPurchaseRunsItsStepsInOrder) {
  StartBoth();
  // Starts at pack 0 so that the journal can show at which point the number becomes 1.
  SeasonData().SetSeasPassPackNumber(0);
  // Fires when the ticket flag is set. The expected text has pack=0, which fixes the order: the
  // ticket is stored before the pack number. A handler on the flag therefore cannot count on the
  // new pack number.
  const auto flag = SeasonData().IsGoldenTicketPurchased.Add([&] {
    journal.push_back("ticket saved=" + std::to_string(prefs->SeasonPassData->IsSeasonPassGoldenTicketPurchased()) +
                      " pack=" + std::to_string(SeasonData().SeasPassPackNumber()));
  });
  // By the time this event is raised the perks are in place: golden avatar, new pack number and
  // one extra move booster. Listeners may read all three.
  const auto bought = season.SubscribeToOnGoldenRewardPurchased([&] {
    journal.push_back("event avatar=" + prefs->SettingsData->AvatarUrl() +
                      " pack=" + std::to_string(SeasonData().SeasPassPackNumber()) +
                      " moves=" + std::to_string(Balance().ExtraMoveBoosterCount()));
  });
  season.OnPurchaseGoldenTicket(Package("gold"));
  SeasonData().IsGoldenTicketPurchased.Remove(flag);
  season.UnSubscribeToOnGoldenRewardPurchased(bought);
  const std::string deadline = std::to_string(season.liveEventServerData.deadline);
  // The gift message expires with the event's deadline, and the missions step is last, after the
  // event to listeners. Moving any purchase step changes this list.
  const Journal expected = {"ticket saved=1 pack=0", "analytics 1 sku=com.gold", "gift 6 until " + deadline,
                            "event avatar=7_G pack=1 moves=1", "missions"};
  EXPECT_EQ(journal, expected);
  EXPECT_TRUE(SeasonData().IsSeasonPassGoldenTicketPurchased());
  EXPECT_TRUE(avatars->IsGoldenAvatar(prefs->SettingsData->AvatarUrl()));
}

// Without a match the purchase still gives the ticket, the avatar, the booster, the gift message
// and the missions step. Only what is taken from a pack is left out: the sku is empty, the pack
// number stays and no steps are skipped.
TEST_F(PassRewardsTest, APackageThatMatchesNoPackStillGivesTheTicket) {
  StartBoth();
  SeasonData().SetSeasPassPackNumber(1);
  SeasonData().SetSeasonPassStep(2);
  season.OnPurchaseGoldenTicket(Package("unknown"));
  EXPECT_TRUE(SeasonData().IsSeasonPassGoldenTicketPurchased());
  EXPECT_EQ(SeasonData().SeasPassPackNumber(), 1) << "the pack number is kept";
  EXPECT_EQ(SeasonData().SeasonPassStep(), 2) << "no skip";
  EXPECT_EQ(Balance().ExtraMoveBoosterCount(), 1);
  const std::string deadline = std::to_string(season.liveEventServerData.deadline);
  const Journal expected = {"analytics 1 sku=", "gift 6 until " + deadline, "missions"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(prefs->SettingsData->AvatarUrl(), "7_G");
}

TEST_F(PassRewardsTest, ARewardPassPurchaseLeavesTheSeasonPassDataAsItWas) {
  StartBoth();
  // Both passes save through the same prefs object. Comparing the whole model text catches a write
  // to any field it holds, not just to those a test would think of naming.
  const std::string before = prefs->SeasonPassData->ModelText();
  reward.OnPurchaseGoldenTicket(Package("gold"));
  EXPECT_EQ(prefs->SeasonPassData->ModelText(), before);
  EXPECT_TRUE(RewardData().IsSeasonPassGoldenTicketPurchased());
  const std::string deadline = std::to_string(reward.liveEventServerData.deadline);
  // Guards the index accesses below, which would read past the end of a shorter journal.
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "analytics 2 sku=com.gold");
  EXPECT_EQ(journal[1], "gift 8 until " + deadline);
  EXPECT_EQ(journal.back(), "missions");
}

TEST_F(PassRewardsTest, CardsFollowTheStepTheTicketAndWhatWasTaken) {
  auto& rewards = seasonRig.config.listOfRewardLists[0].reward;
  rewards[2].normalReward = Resource(ResourceType::Coin, 25);
  // Steps 0 and 1 are scenarios with numbers 0 and 1, thus tasks 900 and 901. The claimed state of
  // such a card follows the map and not the claimed list.
  rewards[1].normalReward = Kind(RewardType::Scenario, 1);
  rewards[0].normalReward = Kind(RewardType::Scenario, 0);
  rewards[3].normalReward = Chest({{ResourceType::Coin, 15}, {ResourceType::HammerBooster, 2}});
  StartBoth();
  SeasonData().SetSeasonPassStep(3);
  // Only step 2 is in the claimed list, and only task 901 is done. Step 1 is therefore Claimed
  // through the map, while step 0, whose task 900 is not done, is ReadyToClaim. Step 3 equals the
  // current step and counts as reached; step 4 does not.
  SeasonData().SetSeasonPassClaimedNormalRewards({2});
  map.done = {901};
  struct Case {
    const char* name;
    int step;
    bool golden;
    Card state;
  };
  const std::vector<Case> cases = {
      {"a resource in the claimed list", 2, false, Card::Claimed},
      {"a step not reached", 4, false, Card::Locked},
      {"golden without the ticket", 1, true, Card::Locked},
      {"a scenario whose task is done", 1, false, Card::Claimed},
      {"a scenario still to play", 0, false, Card::ReadyToClaim},
      {"a chest not taken", 3, false, Card::ReadyToClaim},
  };
  for (const Case& c : cases) EXPECT_EQ(season.GetStepCardState(c.step, c.golden), c.state) << c.name;

  const int coins = Balance().Coins();
  const int hammers = Balance().HammerBoosterCount();
  const int reschedules = season.reschedules;
  season.ClaimStepReward(3, false);
  EXPECT_EQ(Balance().Coins(), coins + 15);
  EXPECT_EQ(Balance().HammerBoosterCount(), hammers + 2);
  // The list of claimed rewards was preset with 2 and gains 3. The total list was not preset, so
  // it holds just the claim made here.
  EXPECT_EQ(SeasonData().SeasonPassClaimedNormalRewards(), (std::vector<int>{2, 3}));
  EXPECT_EQ(SeasonData().SeasonPassTotalClaimedNormalRewards(), (std::vector<int>{3}));
  EXPECT_EQ(season.reschedules, reschedules + 1);
  EXPECT_EQ(season.GetStepCardState(3, false), Card::Claimed);
  season.ClaimStepReward(3, false);
  EXPECT_EQ(Balance().Coins(), coins + 15) << "a claimed card is not granted again";

  // A scenario claim plays its task and is added to the total list only. Its card becomes claimed
  // because the map reports task 900 as done, so code that looks for taken scenarios in the
  // claimed list would miss them.
  season.ClaimStepReward(0, false);
  EXPECT_EQ(map.played, (std::vector<int>{900}));
  EXPECT_EQ(SeasonData().SeasonPassTotalClaimedNormalRewards(), (std::vector<int>{3, 0}));
  EXPECT_EQ(SeasonData().SeasonPassClaimedNormalRewards(), (std::vector<int>{2, 3})) << "a scenario grants nothing";
}

TEST_F(PassRewardsTest, TheScenarioTasksAreTheMapsInListOrderAndThePreviewShowsThem) {
  // An order that is not sorted by number, so the checks below can tell list order from numeric
  // order and from the order of the map's own tasks.
  seasonRig.config.scenarioDetails = {{902, {}}, {900, {}}, {901, {}}};
  map.tasks = {RecordingMap::Task(900), RecordingMap::Task(902)};  // 901 is not on this map
  ASSERT_TRUE(seasonRig.Start(1));
  int finished = 0;
  // With no map attached there is nothing to show, and the callback is run at once. A caller that
  // waits for it to go on is thus not left hanging.
  season.PreviewMapObjects("prizes", -1, [&] { ++finished; });
  EXPECT_TRUE(season.GetAllTaskModels().empty()) << "off the map";
  EXPECT_EQ(season.GetTaskModel(900), nullptr);
  EXPECT_EQ(finished, 1) << "nothing to preview finishes at once";
  EXPECT_TRUE(map.previews.empty());

  season.AttachMap(&map);
  ASSERT_NE(season.GetTaskModel(900), nullptr);
  EXPECT_EQ(season.GetTaskModel(900)->TaskNumber(), 900);
  EXPECT_EQ(season.GetTaskModel(901), nullptr);
  std::vector<int> numbers;
  for (const IPassTaskModel* task : season.GetAllTaskModels()) numbers.push_back(task->TaskNumber());
  EXPECT_EQ(numbers, (std::vector<int>{902, 900})) << "scenarioDetails order, the missing one left out";

  season.PreviewMapObjects("prizes", 902, [&] { ++finished; });
  ASSERT_EQ(map.previews.size(), 1u);
  EXPECT_EQ(map.previews[0].tasks, (std::vector<int>{902, 900}));
  EXPECT_EQ(map.previews[0].title, "prizes");
  EXPECT_EQ(map.previews[0].blink, 902);
  EXPECT_EQ(finished, 1) << "the preview is still on";
  map.finishPreview();
  EXPECT_EQ(finished, 2);
}

TEST_F(PassRewardsTest, ResettingTheDecorationsResetsThePassTasksOnTheMapAndIgnoresAFailure) {
  season.ResetDecorationItems();
  EXPECT_EQ(map.resets, 0) << "off the map";
  season.AttachMap(&map);
  season.ResetDecorationItems();
  EXPECT_EQ(map.resets, 1);
  // The map's exception must not get out of the pass. The count of 2 below proves that the map was
  // really called this time too.
  map.resetFails = true;
  EXPECT_NO_THROW(season.ResetDecorationItems());
  EXPECT_EQ(map.resets, 2);
}

TEST_F(PassRewardsTest, TheLifeLimitPerkFillsTheLivesAndCountsOnlyWhileTheEventRuns) {
  seasonRig.config.listOfRewardLists[0].reward[1].normalReward = Kind(RewardType::LifeLimitIncrease);
  rewardRig.config.listOfRewardLists[0].reward[1].normalReward = Kind(RewardType::LifeLimitIncrease);
  // GetMaximumLife takes its raised limits from these two. The different values 8 and 9, next to
  // the ordinary 5, show whose perk is in force.
  limit.seasonLimit = 8;
  limit.rewardLimit = 9;
  StartBoth();
  // Well below the limit, so a fill to 8 cannot be mistaken for one added life.
  Balance().SetLives(2);
  SeasonData().SetSeasonPassStep(1);
  season.ClaimStepReward(1, false);
  EXPECT_TRUE(season.IsLifeLimitIncreased());
  EXPECT_EQ(Balance().Lives(), 8);
  EXPECT_EQ(season.GetStepCardState(1, false), Card::Claimed);

  RewardData().SetSeasonPassStep(1);
  reward.ClaimStepReward(1, false);
  EXPECT_EQ(lives->GetMaximumLife(), 9) << "the reward pass's perk comes first";
  Finish(reward);
  EXPECT_EQ(lives->GetMaximumLife(), 8) << "once the reward pass has ended, the season pass's";
  Finish(season);
  // The stored flag alone does not raise the limit. The pass must also be running, so the maximum
  // drops back to 5 although the flag is still true.
  EXPECT_TRUE(SeasonData().IsSeasonPassLifeLimitIncreased()) << "the flag stays until the next activation";
  EXPECT_EQ(lives->GetMaximumLife(), 5);
}

TEST_F(PassRewardsTest, TheFinalChestBelongsToTicketOwnersWhoFinishTheTrack) {
  StartBoth();
  struct Case {
    bool ticket, finished, claimed;
    Card state;
  };
  // The ticket is needed for any state but Locked. With it, a finished track gives ReadyToClaim or
  // Claimed, and an unfinished one gives Unlocked. The last row is a claimed chest on an
  // unfinished track, which is Locked and not Claimed.
  const std::vector<Case> cases = {{false, false, false, Card::Locked},
                                   {false, true, false, Card::Locked},
                                   {true, true, false, Card::ReadyToClaim},
                                   {true, true, true, Card::Claimed},
                                   {true, false, false, Card::Unlocked},
                                   {true, false, true, Card::Locked}};
  for (const Case& c : cases) {
    SeasonData().SetIsSeasonPassGoldenTicketPurchased(c.ticket);
    SeasonData().SetIsAllSeasonPassItemsCollected(c.finished);
    SeasonData().SetIsSeasonPassFinalChestClaimed(c.claimed);
    EXPECT_EQ(season.GetFinalChestState(), c.state) << c.ticket << c.finished << c.claimed;
  }
  // The last case left the ticket bought, the track unfinished and the chest claimed. Changing the
  // latter two makes the chest ReadyToClaim for the claim below.
  SeasonData().SetIsSeasonPassFinalChestClaimed(false);
  SeasonData().SetIsAllSeasonPassItemsCollected(true);
  // The chest's items come from the pack with this number: 500 coins and 2 hammers.
  SeasonData().SetSeasPassPackNumber(1);
  const int coins = Balance().Coins();
  const int hammers = Balance().HammerBoosterCount();
  season.ClaimFinalChest();
  ASSERT_EQ(map.shown.size(), 1u);
  EXPECT_EQ(Balance().Coins(), coins) << "granted when the canvas closes";
  map.Close();
  EXPECT_EQ(Balance().Coins(), coins + 500);
  EXPECT_EQ(Balance().HammerBoosterCount(), hammers + 2);
  EXPECT_TRUE(SeasonData().IsSeasonPassFinalChestClaimed());
  EXPECT_EQ(analytics.chests.size(), 1u);
}

TEST_F(PassRewardsTest, TheReadyRewardsMilestoneIsTheFirstReachedAndNotYetShown) {
  StartBoth();
  struct Case {
    int step, lastShown, milestone;
  };
  // In these cases the milestone is the highest multiple of 5 not above the step, and it counts
  // only if it is greater than the last one shown. Step 17 with 10 shown gives 15; with 15 shown
  // it gives -1, as does step 4, which has not reached 5.
  for (const Case c : {Case{17, 10, 15}, {17, 15, -1}, {31, 25, 30}, {31, 30, -1}, {12, 5, 10}, {4, 0, -1}}) {
    SeasonData().SetSeasonPassStep(c.step);
    SeasonData().SetSeasonPassLastShowReadyRewardsStep(c.lastShown);
    EXPECT_EQ(season.GetReadyRewardsStep(), c.milestone) << "step " << c.step << ", last " << c.lastShown;
  }
  // The popup also has a lowest step, readyRewardsPopupMinLevel, set to 3 in the track. The limit
  // itself is included: 2 fails and 3 passes.
  SeasonData().SetSeasonPassStep(2);
  EXPECT_FALSE(season.CheckReadyRewardPopupStepCondition());
  SeasonData().SetSeasonPassStep(3);
  EXPECT_TRUE(season.CheckReadyRewardPopupStepCondition());
}

TEST_F(PassRewardsTest, TheEndKeepsATicketOwnersUnclaimedRewardsBelowTheStep) {
  StartBoth();
  SeasonData().SetIsSeasonPassGoldenTicketPurchased(true);
  SeasonData().SetSeasPassPackNumber(1);
  prefs->SettingsData->SetAvatarUrl("7_G");
  SeasonData().SetSeasonPassStep(3);
  // Below step 3 lie the indices 0, 1 and 2. Taking away the claimed normal {1} leaves {0, 2}, and
  // taking away the claimed golden {0, 2} leaves {1}. Index 3 is not kept, although a card at the
  // current step can be claimed while the event runs.
  SeasonData().SetSeasonPassClaimedNormalRewards({1});
  SeasonData().SetSeasonPassClaimedGoldenRewards({0, 2});
  map.defaultState = false;
  Finish(season);
  EXPECT_EQ(SeasonData().SeasonPassPostEventNormalRewards(), (std::vector<int>{0, 2}));
  EXPECT_EQ(SeasonData().SeasonPassPostEventGoldenRewards(), (std::vector<int>{1}));
  // The pack is stored along with the kept golden rewards, because the amount depends on it.
  EXPECT_EQ(SeasonData().PostEventGoldenRewardsPackIndex(), 1);
  EXPECT_TRUE(season.HasFinishedEventRewards());
  EXPECT_TRUE(season.ShouldShowFinishPopup());
  // The end also resets the step, so the kept lists have to be worked out before that reset.
  EXPECT_EQ(SeasonData().SeasonPassStep(), 0);
  EXPECT_EQ(prefs->SettingsData->AvatarUrl(), "7");
  EXPECT_TRUE(map.queued.empty()) << "the map is busy: the finish popup's handler shows it later";
  season.ReportFinishPopupShown();
  EXPECT_FALSE(season.ShouldShowFinishPopup());

  // Now the map is free, so the reward pass queues its popup as soon as it ends. The popup does
  // not depend on kept rewards: this pass has no ticket and keeps nothing.
  map.defaultState = true;
  RewardData().SetSeasonPassStep(4);
  Finish(reward);
  EXPECT_EQ(map.queued, (std::vector<LiveEventType>{LiveEventType::RewardPass}));
  EXPECT_FALSE(reward.HasFinishedEventRewards()) << "without the ticket nothing is kept";
}

// Rewards kept from an earlier event may still be waiting. An end without a ticket must leave that
// record alone and not replace it with an empty one.
TEST_F(PassRewardsTest, WithoutTheTicketAnEarlierRecordStaysAsItWas) {
  StartBoth();
  SeasonData().SetHasPostEventRewards(true);
  SeasonData().SetSeasonPassPostEventNormalRewards({4});
  SeasonData().SetPostEventGoldenRewardsPackIndex(1);
  SeasonData().SetSeasonPassStep(3);
  Finish(season);
  EXPECT_EQ(SeasonData().SeasonPassPostEventNormalRewards(), (std::vector<int>{4}));
  EXPECT_EQ(SeasonData().PostEventGoldenRewardsPackIndex(), 1);
  EXPECT_TRUE(season.HasFinishedEventRewards());
}

// Writes the record of kept rewards straight into the saved data, so a test can check the later
// grant without first running an event to its end.
class KeptRewardsTest : public PassRewardsTest {
 protected:
  // Golden [0] (coin 40 of pack 1) and normal [0, 1] (a chest of coin 10 and hammer 2, then hammer 1).
  void Keep() {
    auto& rewards = seasonRig.config.listOfRewardLists[0].reward;
    rewards[0].normalReward = Chest({{ResourceType::Coin, 10}, {ResourceType::HammerBooster, 2}});
    rewards[1].normalReward = Resource(ResourceType::HammerBooster, 1);
    SeasonData().SetHasPostEventRewards(true);
    SeasonData().SetSeasonPassPostEventGoldenRewards({0});
    SeasonData().SetSeasonPassPostEventNormalRewards({0, 1});
    SeasonData().SetPostEventGoldenRewardsPackIndex(1);
  }
  void ExpectCleared() {
    EXPECT_FALSE(SeasonData().HasPostEventRewards());
    EXPECT_TRUE(SeasonData().SeasonPassPostEventGoldenRewards().empty());
    EXPECT_TRUE(SeasonData().SeasonPassPostEventNormalRewards().empty());
    EXPECT_EQ(SeasonData().PostEventGoldenRewardsPackIndex(), 0);
  }
};

TEST_F(KeptRewardsTest, TheCanvasShowsThemSummedAndTheCloseGrantsEachOnce) {
  StartBoth();
  Keep();
  const int coins = Balance().Coins();
  const int hammers = Balance().HammerBoosterCount();
  season.GrantFinishedEventRewards(true);
  ASSERT_EQ(map.shown.size(), 1u);
  // Equal resources are merged over all kept rewards: coins 40 + 10 = 50, hammers 2 + 1 = 3.
  const std::vector<app::ShopItem> summed = {{ResourceType::Coin, 50}, {ResourceType::HammerBooster, 3}};
  EXPECT_EQ(map.shown[0], summed);
  // The first canvas is still open and its rewards not yet granted. A second canvas here would
  // offer the same rewards twice.
  season.GrantFinishedEventRewards(true);
  EXPECT_EQ(map.shown.size(), 1u) << "while the canvas shows, a second grant waits";
  EXPECT_EQ(Balance().Coins(), coins);
  map.Close();
  EXPECT_EQ(Balance().Coins(), coins + 50);
  EXPECT_EQ(Balance().HammerBoosterCount(), hammers + 3);
  // One claim for each kept reward, not for each item: golden 0, the chest at normal 0 and the
  // hammer at normal 1.
  ASSERT_EQ(analytics.claims.size(), 3u);
  // Kept rewards are reported as golden even when they come from the normal list, since only
  // ticket owners have them. Rewards that are not scenarios carry -1 as scenario number.
  for (const auto& claim : analytics.claims) {
    EXPECT_TRUE(claim.golden);
    EXPECT_EQ(claim.scenarioNumber, -1);
  }
  ExpectCleared();
}

TEST_F(KeptRewardsTest, NothingHappensOffTheMap) {
  StartBoth();
  Keep();
  // The saved record must survive both kinds of call, with and without the canvas, so that the
  // grant can still be made once the pass is on a map.
  season.DetachMap(&map);
  season.GrantFinishedEventRewards(true);
  season.GrantFinishedEventRewards(false);
  EXPECT_TRUE(SeasonData().HasPostEventRewards());
  EXPECT_TRUE(map.shown.empty());
}

TEST_F(KeptRewardsTest, AScenarioIsOnlyMarkedDoneAndThePerkGrantsNothing) {
  auto& rewards = seasonRig.config.listOfRewardLists[0].reward;
  rewards[2].normalReward = Kind(RewardType::Scenario, 1);
  rewards[3].normalReward = Kind(RewardType::LifeLimitIncrease);
  StartBoth();
  SeasonData().SetHasPostEventRewards(true);
  SeasonData().SetSeasonPassPostEventNormalRewards({2, 3});
  // The perk belongs to an event that is over. Lives that stay at 2 and a flag that stays false
  // show that the late grant neither fills them nor raises the limit; it is just reported.
  Balance().SetLives(2);
  season.GrantFinishedEventRewards(true);
  EXPECT_TRUE(map.shown.empty()) << "nothing to show: granted at once";
  EXPECT_TRUE(map.played.empty());
  EXPECT_EQ(map.done, (std::vector<int>{901}));
  ASSERT_EQ(analytics.claims.size(), 2u);
  EXPECT_EQ(analytics.claims[0].scenarioNumber, 901);
  EXPECT_EQ(analytics.claims[1].scenarioNumber, -1);
  EXPECT_FALSE(SeasonData().IsSeasonPassLifeLimitIncreased());
  EXPECT_EQ(Balance().Lives(), 2);
  ExpectCleared();
}

TEST_F(KeptRewardsTest, AFailingGrantIsLoggedRetriedOnceAndTheDataCleared) {
  StartBoth();
  Keep();
  core::LogCapture log;
  // Stays on for the whole grant, so a further attempt would fail as well. The record is cleared
  // even so, which keeps the pass from running into the same failure at each later grant.
  analytics.throwOnClaim = true;
  season.GrantFinishedEventRewards(false);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
  // The text is matched as written, spelling included, with the exception's own message at its
  // end. Rewording the log line in the pass breaks this check.
  EXPECT_TRUE(log.Contains(
      "[SeasonPassManager]: Exception occured in GrantRewards. Reseting post event reward settings. Exception: "
      "the service is down"));
  ExpectCleared();
}

TEST_F(KeptRewardsTest, IndicesPastTheCurrentListAreSkippedAndTheRestGranted) {
  StartBoth();
  Keep();
  // The track has 6 steps, so index 40 has no reward, as can happen when the config has a shorter
  // list than the one the record was made with. Golden 0 and normal 1 remain, hence two claims and
  // one hammer.
  SeasonData().SetSeasonPassPostEventNormalRewards({1, 40});
  const int hammers = Balance().HammerBoosterCount();
  season.GrantFinishedEventRewards(false);
  EXPECT_EQ(Balance().HammerBoosterCount(), hammers + 1);
  EXPECT_EQ(analytics.claims.size(), 2u);
  ExpectCleared();
}

}  // namespace
}  // namespace tilvane::live_events

namespace tilvane::live_events {
namespace {

// Both passes from idle to finished on the manual clock; the season pass's kept rewards then survive a
// restart and a new activation, wait while the game is in a level, and are granted once on the map.
TEST_F(PassRewardsTest, KeptRewardsSurviveARestartAndANewEventAndAreGrantedOnce) {
  EXPECT_FALSE(season.IsEventActive() || season.IsEventPreActive());
  StartBoth();
  ASSERT_TRUE(season.IsEventActive());
  ASSERT_TRUE(reward.IsEventActive());

  // The tickets come first because golden cards are locked without one. The first package skips no
  // steps, so the step below is the result of GoToNextStep alone.
  season.OnPurchaseGoldenTicket(Package("gold"));
  reward.OnPurchaseGoldenTicket(Package("gold"));
  season.GoToNextStep();
  season.GoToNextStep();
  reward.GoToNextStep();
  season.ClaimStepReward(1, true);
  reward.ClaimStepReward(0, false);
  ASSERT_EQ(SeasonData().SeasonPassStep(), 2);
  Finish(season);
  Finish(reward);
  // The season pass ended at step 2 with golden 1 claimed, leaving golden 0 and normal 0 and 1.
  // The reward pass ended at step 1 with normal 0 claimed, leaving golden 0.
  EXPECT_EQ(SeasonData().SeasonPassPostEventGoldenRewards(), (std::vector<int>{0}));
  EXPECT_EQ(SeasonData().SeasonPassPostEventNormalRewards(), (std::vector<int>{0, 1}));
  EXPECT_EQ(RewardData().SeasonPassPostEventNormalRewards(), (std::vector<int>{}));
  EXPECT_EQ(RewardData().SeasonPassPostEventGoldenRewards(), (std::vector<int>{0}));

  // A restart: new data objects on the same data folder, a new pass, and the next event.
  season.DetachMap(&map);
  // Builds a run whose only link to the earlier one is what was saved, apart from the shared
  // resource manager and analytics, which let the test add up grants over several runs. The track
  // must be the same, since the kept rewards are stored as indices.
  auto restart = [&](int number) {
    auto restartedPrefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    auto pass = std::make_unique<SeasonPassManager>();
    auto rig = std::make_unique<testing::PassRig<SeasonPassManager>>(*pass, std::vector{app::CoreLevelContext::Main},
                                                                     restartedPrefs.get());
    UseTrack(rig->config);
    rig->container.Bind<economy::ResourceManager>().FromInstance(*resources);
    rig->container.Bind<IPassAnalytics>().FromInstance(analytics);
    rig->Start(number);
    // The rig goes first, then the pass, then its data objects.
    struct Run {
      std::unique_ptr<storage::PlayerPrefsManager> prefs;
      std::unique_ptr<SeasonPassManager> pass;
      std::unique_ptr<testing::PassRig<SeasonPassManager>> rig;
    };
    // Moving the pointers leaves the objects where they are, so the rig's references to the pass
    // and to the prefs stay good.
    return std::make_unique<Run>(Run{std::move(restartedPrefs), std::move(pass), std::move(rig)});
  };
  {
    // The block ends this run completely before the next one loads the same data.
    auto run = restart(2);
    EXPECT_TRUE(run->pass->IsEventActive()) << "the next event runs";
    EXPECT_EQ(run->pass->GetSeasonPassStep(), 0);
    EXPECT_TRUE(run->pass->HasFinishedEventRewards()) << "a new activation keeps the kept rewards";
    run->pass->GrantFinishedEventRewards(true);
    EXPECT_TRUE(map.shown.empty()) << "in a level: not on the map";
    run->pass->AttachMap(&map);
    run->pass->GrantFinishedEventRewards(true);
    ASSERT_EQ(map.shown.size(), 1u);
    run->pass->DetachMap(&map);
    // Dropping the callback means the grant never happens, so the saved record is still there for
    // the next run. It also removes a callback made by a pass that is destroyed at the end of this
    // block.
    map.close = nullptr;  // killed with the canvas open
  }
  auto run = restart(2);
  run->pass->AttachMap(&map);
  // The step claims made during the event are already in the list, so the grant is measured from
  // here.
  const std::size_t claimsBefore = analytics.claims.size();
  run->pass->GrantFinishedEventRewards(true);
  ASSERT_EQ(map.shown.size(), 2u) << "the next run shows them again";
  // Equal contents show that the unfinished run used up nothing: again 40 + 10 + 10 = 60 coins.
  EXPECT_EQ(map.shown[1], map.shown[0]);
  map.Close();
  EXPECT_EQ(analytics.claims.size(), claimsBefore + 3);
  run->pass->GrantFinishedEventRewards(true);
  EXPECT_EQ(map.shown.size(), 2u) << "never twice";
  EXPECT_FALSE(run->pass->HasFinishedEventRewards());
  // Done while the pass still exists; run is destroyed at the end of the test body, before the
  // map, which belongs to the fixture.
  run->pass->DetachMap(&map);
}

}  // namespace
}  // namespace tilvane::live_events
