// The warning cards that show one live event's stake: the rocket cannon's rockets, the parrot's jar, the
// cat event's flowers, the passes' next reward, the new mission's reward and the duel's explosives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/Sprites.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/SessionDataContainer.h"
#include "level_scene/CatEventWarningController.h"
#include "level_scene/InstantShowDownWarningController.h"
#include "level_scene/NewMissionWarningController.h"
#include "level_scene/ParrotProgressionEventWarningController.h"
#include "level_scene/PassWarningController.h"
#include "level_scene/RocketCannonWarningController.h"
#include "level_scene/WarningSystemManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/new_mission/NewMissionRig.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/PassRig.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "social/IProfileAvatars.h"
#include "storage/InstantShowDownData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::level {
namespace {

// Lets a test set the step directly, without running the event to reach it.
class SteppedParrot final : public live_events::ParrotEventManager {
 public:
  int CurrentStep() const override { return step; }
  int step = 0;
};

// Draws an avatar as the text of its address, so a test sees which avatar went into which view.
class NamedAvatars final : public social::IProfileAvatars {
 public:
  void SetupProfileAvatar(gui::Image& view, const std::string& avatarUrl) override { view.sprite = "avatar:" + avatarUrl; }
};

class LiveEventWarningViewsTest : public testing::PlayerDataTest {
 protected:
  // The bindings refer to the fixture's own objects, so a step, a record or a count that a test
  // sets later is what the cards read. Each jar has its own name, so a wrong one is recognised.
  LiveEventWarningViewsTest() {
    sprites.ParrotProgressionEventJar1 = "jar1";
    sprites.ParrotProgressionEventJar2 = "jar2";
    sprites.ParrotProgressionEventJar3 = "jar3";
    sprites.ParrotProgressionEventJar4 = "jar4";
    sprites.ParrotProgressionEventJar5 = "jar5";
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    // One manager answers to both its class and the board's interface, so both lead to the same
    // state.
    container.Bind<WarningSystemManager, board::IWarningSystemManager>().FromInstance(warnings);
    container.Bind<app::Sprites>().FromInstance(sprites);
    container.Bind<live_events::ParrotEventManager>().FromInstance(parrot);
    container.Bind<live_events::RocketCannonManager>().FromInstance(cannon);
    container.Bind<live_events::SeasonPassManager>().FromInstance(seasonPass);
    container.Bind<live_events::RewardPassManager>().FromInstance(rewardPass);
    container.Bind<live_events::NewMissionManager>().FromInstance(mission);
    container.Bind<live_events::InstantShowDownManager>().FromInstance(showDown);
    // The session keeps a pointer to the collected items, so counts filled in later by a test are
    // seen through it.
    session.DataClasses = {&collected};
    container.Bind<board::SessionDataContainer>().FromInstance(session);
  }
  template <class T>
  T& PassCard(const char* name) {
    // Builds by hand what a prefab would supply. All the parts have to be in place before Shown,
    // because the card is filled in while Shown runs its frames.
    auto& go = Part(nullptr, name);
    auto& view = go.AddComponent<T>();
    view.chestImage = &Part(&go, "Chest").template AddComponent<gui::Image>();
    // Differs from the usual scale of 1, so a test can tell that the card applied it to the chest.
    view.chestsScale = 0.8f;
    view.resourceImage = &Part(&go, "Resource").template AddComponent<gui::Image>();
    view.resourceAmountText = &Part(&go, "Amount").template AddComponent<gui::Text>();
    view.progressText = &Part(&go, "Current").template AddComponent<gui::Text>();
    view.progressTargetText = &Part(&go, "Target").template AddComponent<gui::Text>();
    view.progressBar = &Part(&go, "Bar").template AddComponent<gui::Image>();
    // Starts empty, so that the filling of the bar can be observed.
    view.progressBar->fillAmount = 0.0f;
    return Shown(view);
  }
  // A null parent leaves the new object at the root, which is how the cards themselves are made.
  static engine::GameObject& Part(engine::GameObject* parent, const char* name) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    if (parent != nullptr) go.transform().SetParent(&parent->transform());
    return go;
  }
  // Injected, started and filled in (a few frames after it starts).
  template <class T>
  T& Shown(T& view) {
    // The canvas group is added before the injection and the first frame, so the card has it from
    // the start.
    view.canvasGroup = &view.gameObject().template AddComponent<gui::CanvasGroup>();
    container.Inject(view);
    harness.RunFrames(5);
    return view;
  }

  app::Sprites sprites;
  WarningSystemManager warnings;
  SteppedParrot parrot;
  live_events::RocketCannonManager cannon;
  live_events::SeasonPassManager seasonPass;
  live_events::RewardPassManager rewardPass;
  live_events::NewMissionManager mission;
  live_events::InstantShowDownManager showDown;
  board::CollectiveItemsData collected;
  board::SessionDataContainer session;
  // Declared after everything bound in it, so it is destroyed before them.
  di::DiContainer container;
};

TEST_F(LiveEventWarningViewsTest, TheParrotShowsTheJarOfItsStepAndTheCannonItsRockets) {
  // Steps 1 to 5 have a jar each. Steps 0 and 6 lie just outside that range and fall back to the
  // first jar.
  const std::pair<int, const char*> jars[] = {{0, "jar1"}, {1, "jar1"}, {2, "jar2"}, {3, "jar3"},
                                              {4, "jar4"}, {5, "jar5"}, {6, "jar1"}};
  for (const auto& [step, jar] : jars) {
    parrot.step = step;
    // A new card for each step, so that no jar can be left over from the step before.
    auto& go = Part(nullptr, "Parrot");
    auto& view = go.AddComponent<ParrotProgressionEventWarningController>();
    view.jarImage = &Part(&go, "Jar").AddComponent<gui::Image>();
    EXPECT_EQ(Shown(view).jarImage->sprite, jar) << "step " << step;
  }

  cannon.SetEventState(true, 2, {});
  auto& go = Part(nullptr, "Cannon");
  auto& view = go.AddComponent<RocketCannonWarningController>();
  view.rocketsText = &Part(&go, "Rockets").AddComponent<gui::Text>();
  // The expected text is asked from the manager and not written as a number, so the test holds
  // whatever number of rockets the event's state gives.
  EXPECT_EQ(Shown(view).rocketsText->GetText(), std::to_string(cannon.GetNumberOfRockets()));
}

TEST_F(LiveEventWarningViewsTest, TheCatEventCrossesTheFlowersAlreadySpent) {
  // With 3 stored and five flowers on the card, indexes 0 and 1 stay whole and indexes 2, 3 and 4
  // are crossed.
  prefs->ProgressionEventsData->SetCatEventFlowers(3);
  auto& go = Part(nullptr, "CatEvent");
  auto& view = go.AddComponent<CatEventWarningController>();
  for (int i = 0; i < 5; ++i) {
    auto& item = Part(&go, "Flower").AddComponent<CatEventWarningFlowerController>();
    item.flower = &Part(&item.gameObject(), "Icon");
    item.cross = &Part(&item.gameObject(), "Cross");
    // The order in this list decides which flowers are crossed, so they are added from first to
    // last.
    view.flowers.push_back(&item);
  }
  // Injected directly and not through Shown: the flowers are settled after a single frame, and no
  // canvas group is needed for that.
  container.Inject(view);
  harness.Frame();
  std::vector<bool> used;
  for (CatEventWarningFlowerController* flower : view.flowers) {
    used.push_back(flower->IsUsed());
    // The icon and the cross exclude each other: exactly one of the two is active on every flower.
    EXPECT_EQ(flower->cross->ActiveSelf(), flower->IsUsed());
    EXPECT_NE(flower->flower->ActiveSelf(), flower->IsUsed());
  }
  // Three flowers left: from the third on they are crossed.
  EXPECT_EQ(used, (std::vector<bool>{false, false, true, true, true}));
}

TEST_F(LiveEventWarningViewsTest, APassShowsItsNextStepsRewardAndTheItemsItsStepTakes) {
  using app::RewardContentType;
  const app::RewardContent coins{.rewardType = RewardContentType::Resource, .resourceType = app::ResourceType::Coin,
                                 .amount = 150};
  const app::RewardContent chest{.rewardType = RewardContentType::Chest};
  struct Case {
    const char* name;
    int step;
    bool chestShown;
    const char* needed;
  };
  // Steps 0..3 take 5, 8, 12 and 20 items; step 2's reward is a chest. The last step has no next reward.
  const Case cases[] = {{"the next reward is coins", 0, false, "5"},
                        {"the next reward is a chest", 1, true, "8"},
                        {"the last step", 3, false, "20"}};
  // Both rigs write to the same player data, but each drives its own manager, so both passes can
  // run side by side.
  live_events::testing::PassRig<live_events::SeasonPassManager> seasonRig{seasonPass, {app::CoreLevelContext::Main},
                                                                          prefs.get()};
  live_events::testing::PassRig<live_events::RewardPassManager> rewardRig{rewardPass, {app::CoreLevelContext::Main},
                                                                          prefs.get()};
  // The two configs share a base type, so one loop gives both passes the same steps and rewards.
  for (auto* config : {static_cast<app::SeasonPassBaseConfigs*>(&seasonRig.config),
                       static_cast<app::SeasonPassBaseConfigs*>(&rewardRig.config)}) {
    config->listOfStepLists[0].stepsToReceiveReward = {5, 8, 12, 20};
    auto& rewards = config->listOfRewardLists[0].reward;
    rewards.resize(4);
    // A card shows the reward of the step after its own: step 0 shows index 1, coins, and step 1
    // shows index 2, the chest. Step 3 would need index 4, which is past the end of the four
    // rewards.
    for (int i = 0; i < 4; ++i) rewards[static_cast<std::size_t>(i)].normalReward = i == 2 ? chest : coins;
  }
  // Started only after the configs are filled in. The assertion stops the test here if an event
  // doesn't start, since the rest depends on its data.
  ASSERT_TRUE(seasonRig.Start());
  ASSERT_TRUE(rewardRig.Start());
  for (const Case& c : cases) {
    // The step is set before the card is made, because the card is filled in during its first
    // frames.
    seasonRig.Data().SetSeasonPassStep(c.step);
    auto& view = PassCard<SeasonPassWarningController>("SeasonPassWarning");
    EXPECT_EQ(view.chestImage->gameObject().ActiveSelf(), c.chestShown) << c.name;
    EXPECT_EQ(view.resourceImage->gameObject().ActiveSelf(), !c.chestShown) << c.name;
    // The amount is checked for step 0 only. The last step still shows the resource image, but
    // there is no next reward to give it an amount.
    if (c.chestShown) {
      EXPECT_FLOAT_EQ(view.chestImage->transform().LocalScale().x, 0.8f) << c.name;
    } else if (c.step == 0) {
      EXPECT_EQ(view.resourceAmountText->GetText(), "150") << c.name;
    }
    // The current and the target text show the same number: the warning counts the step's whole
    // need as reached, so step 0 reads 5 of 5.
    EXPECT_EQ(view.progressText->GetText(), c.needed) << c.name;
    EXPECT_EQ(view.progressTargetText->GetText(), c.needed) << c.name;
  }
  // The reward pass reads its own steps, and the bar fills up over half a second.
  rewardRig.Data().SetSeasonPassStep(2);
  // The season pass was left on step 3 by the loop and would show 20, so the 12 proves that this
  // card reads the reward pass.
  auto& reward = PassCard<RewardPassWarningController>("RewardPassWarning");
  EXPECT_EQ(reward.progressText->GetText(), "12");
  // Five frames have passed by now, too few for the bar to be full; the 0.6 seconds below outlast
  // the animation.
  EXPECT_LT(reward.progressBar->fillAmount, 1.0f);
  harness.RunFor(0.6);
  EXPECT_FLOAT_EQ(reward.progressBar->fillAmount, 1.0f);
}

TEST_F(LiveEventWarningViewsTest, TheNewMissionShowsItsTargetRewardAndTitleAndTheDuelItsExplosives) {
  // The single step of this mission needs 40, which the card shows as both progress and target.
  live_events::testing::NewMissionRig rig{mission, {40}, {app::CoreLevelContext::Main}, prefs.get()};
  auto& set = rig.config.cohorts[0].missionsSets[0];
  set.mainTarget.hudProgressBarIcon = "goal_bead";
  set.rewardSteps[0].reward.reward = {app::ResourceType::Coin, 300};
  ASSERT_TRUE(rig.Start());
  rig.Data().SetTitle("Spring Garden");
  auto& go = Part(nullptr, "NewMissionWarning");
  auto& view = go.AddComponent<NewMissionWarningController>();
  view.targetImage = &Part(&go, "Target").AddComponent<gui::Image>();
  view.rewardAmountText = &Part(&go, "Amount").AddComponent<gui::Text>();
  view.progressText = &Part(&go, "Current").AddComponent<gui::Text>();
  view.progressTargetText = &Part(&go, "Target").AddComponent<gui::Text>();
  view.descriptionText = &Part(&go, "Description").AddComponent<gui::Text>();
  // The placeholder takes the mission's title, which is why the title is set before the card is
  // shown.
  view.descriptionLocalizedString = "Win to finish {0}!";
  Shown(view);
  EXPECT_EQ(view.targetImage->sprite, "goal_bead");
  // Nothing in this test sets the scale, so it has to come from the card's own set-up.
  EXPECT_FLOAT_EQ(view.targetImage->transform().LocalScale().x, 0.9f);
  EXPECT_EQ(view.rewardAmountText->GetText(), "300");
  EXPECT_EQ(view.progressText->GetText(), "40");
  EXPECT_EQ(view.progressTargetText->GetText(), "40");
  EXPECT_EQ(view.descriptionText->GetText(), "Win to finish Spring Garden!");

  // The counts differ so that the result is unambiguous: 2 is the bombs alone, 3 would be the
  // paper planes and 5 the sum.
  collected.NumberOfCollectedExplosives = {{board::ExplosionType::Bomb, 2}, {board::ExplosionType::PaperPlane, 3}};
  auto& duelObject = Part(nullptr, "InstantShowDownWarning");
  auto& duel = duelObject.AddComponent<InstantShowDownWarningController>();
  // Only this text is filled in. The card has to cope with its name and avatar fields left unset,
  // just as the next test leaves this one unset.
  duel.explosivesText = &Part(&duelObject, "Explosives").AddComponent<gui::Text>();
  EXPECT_EQ(Shown(duel).explosivesText->GetText(), "2") << "the duel scores bombs only";
}

TEST_F(LiveEventWarningViewsTest, TheDuelShowsTheRivalAndThePlayerEachByNameAndAvatar) {
  storage::InstantShowDownData& data = *prefs->InstantShowDownData;
  data.InstantShowDownBotData().displayName = "Marit";
  // The two avatar addresses differ, so swapped views would be noticed.
  data.InstantShowDownBotData().avatarUrl = "12";
  data.SetPlayerRecord({"Me", "3", 40});
  // Builds a new card on every call, because a binding added in between reaches only a card
  // injected after it.
  const auto card = [&] {
    auto& go = Part(nullptr, "InstantShowDownWarning");
    auto& duel = go.AddComponent<InstantShowDownWarningController>();
    duel.opponentNameText = &Part(&go, "OpponentName").AddComponent<gui::Text>();
    duel.opponentAvatar = &Part(&go, "OpponentAvatar").AddComponent<gui::Image>();
    duel.playerNameText = &Part(&go, "PlayerName").AddComponent<gui::Text>();
    duel.playerAvatar = &Part(&go, "PlayerAvatar").AddComponent<gui::Image>();
    // Both pictures start with a known value, so a view that was never touched can be told from
    // one that was drawn.
    duel.opponentAvatar->sprite = duel.playerAvatar->sprite = "template";
    return &Shown(duel);
  };

  // Without the social layer the names show and the avatars keep the template's picture.
  InstantShowDownWarningController* duel = card();
  EXPECT_EQ(duel->opponentNameText->GetText(), "Marit");
  EXPECT_EQ(duel->playerNameText->GetText(), "Me");
  EXPECT_EQ(duel->opponentAvatar->sprite, "template");

  NamedAvatars avatars;
  // Bound only after the first card was checked. The avatar service is optional: the first card
  // was injected without it and still showed both names.
  container.Bind<social::IProfileAvatars>().FromInstance(avatars);
  duel = card();
  EXPECT_EQ(duel->opponentAvatar->sprite, "avatar:12") << "the rival's avatar in the rival's view";
  EXPECT_EQ(duel->playerAvatar->sprite, "avatar:3");
}

}  // namespace
}  // namespace tilvane::level
