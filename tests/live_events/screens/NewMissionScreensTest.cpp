// The new mission's map screens: the HUD button's show and routing, the activation popup's chest bubble,
// and the rewards popup's ladder of cards with its scroll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../new_mission/NewMissionRig.h"
#include "app/config/UIPrefabs.h"
#include "live_events/screens/ISmallEventMapFlow.h"
#include "live_events/screens/NewMissionScreenTemplates.h"
#include "live_events/screens/NewMissionScreens.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::live_events {
namespace {

using State = NewMissionRewardCardState;

// The map's side: records which popup the screens asked for.
struct Flow final : ISmallEventMapFlow {
  void RegisterNonConsecutiveJob(std::function<void()>) override {}
  void JobDone() override {}
  void ShowNewMissionPopup(bool activation) override { asked.push_back(activation ? "activation" : "rewards"); }
  void ShowNewMissionActivationAbove() override { asked.push_back("activation above"); }
  std::vector<std::string> asked;
};

class NewMissionScreensTest : public ui::UIKitFixture {
 protected:
  NewMissionScreensTest() {
    ui::RegisterUIViewTemplates(prefabs);
    RegisterNewMissionScreenTemplates(prefabs);
    container.Bind<NewMissionManager>().FromInstance(mission);
    container.Bind<ISmallEventMapFlow>().FromInstance(flow);
    container.BindFactory<ui::ResourceItemController::Factory>()
        .WithId(ui::ResourceItemController::NewMissionId)
        .FromComponentInNewTemplate(prefabs.newMissionResourceItem);
    Initialize();
  }
  ~NewMissionScreensTest() override {
    for (engine::GameObject* object : made) harness.Engine().DestroyImmediate(*object);
  }

  // A running mission of `targets` with `score` won and `seen` shown.
  void Start(const std::vector<int>& targets, int score, int seen) {
    rig.reset();
    rig = std::make_unique<testing::NewMissionRig>(mission, targets, std::vector{app::CoreLevelContext::Main}, prefs.get());
    ASSERT_TRUE(rig->Start());
    rig->SetScores(score, seen);
  }
  template <class T>
  T& FromTemplate(const std::string& path) {
    engine::GameObject& object = engine::Resources::Instantiate(path);
    made.push_back(&object);
    for (di::IInjectable* component : object.GetComponentsInChildren<di::IInjectable>(true)) container.Inject(*component);
    return *object.GetComponent<T>();
  }
  static int Items(engine::GameObject* container) {
    return static_cast<int>(container->GetComponentsInChildren<ui::ResourceItemController>(true).size());
  }

  NewMissionManager mission;
  std::unique_ptr<testing::NewMissionRig> rig;
  Flow flow;
  std::vector<engine::GameObject*> made;
};

TEST_F(NewMissionScreensTest, TheHudButtonShowsWhileActiveAndOpensActivationUntilSomethingIsScored) {
  Start({10, 25}, 0, 0);
  auto& button = FromTemplate<NewMissionHudButtonController>(NewMissionHudButtonPath);
  harness.Frame();
  ASSERT_TRUE(button.gameObject().ActiveSelf());
  button.OnClick();
  rig->SetScores(1, 0);
  button.OnClick();
  EXPECT_EQ(flow.asked, (std::vector<std::string>{"activation", "rewards"}));

  mission.FinishEvent();
  EXPECT_FALSE(button.gameObject().ActiveSelf()) << "hidden once the event ends";
}

TEST_F(NewMissionScreensTest, TheActivationPopupsChestShowsItsItemsUntilTheNextTouch) {
  Start({10, 25}, 0, 0);
  auto& popup = FromTemplate<NewMissionActivationPopupController>(prefabs.newMissionActivationPopup);
  harness.Frame();
  EXPECT_EQ(popup.titleText->GetText(), "Red Hunt");
  ASSERT_NE(popup.chestBubble, nullptr);
  EXPECT_FALSE(popup.chestBubble->ActiveSelf());
  EXPECT_EQ(Items(popup.newMissionChestBubbleController->chestBubbleRewardsContainer), 2) << "the final chest's items";

  popup.OnChestClick();
  EXPECT_TRUE(popup.chestBubble->ActiveSelf());
  events->InvokeOnPointerDown();
  EXPECT_FALSE(popup.chestBubble->ActiveSelf());
}

TEST_F(NewMissionScreensTest, TheRewardsPopupLaysOutOneCardPerStepAndScrollsToTheStepReached) {
  Start({10, 20, 30, 40}, 35, 30);
  auto& popup = FromTemplate<NewMissionRewardsPopupController>(prefabs.newMissionRewardsPopup);
  harness.Frame();
  const auto& cards = popup.Cards();
  ASSERT_EQ(cards.size(), 4u);
  const State states[] = {State::Done, State::Done, State::Done, State::Current};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i]->State(), states[i]);
    for (gui::Text* text : cards[i]->stepPointTexts) EXPECT_EQ(text->GetText(), std::to_string(i + 1));
    EXPECT_EQ(cards[i]->rightLine->ActiveSelf(), i == 0);
    EXPECT_EQ(cards[i]->leftLine->ActiveSelf(), i == 3);
    EXPECT_EQ(cards[i]->fullLine->ActiveSelf(), i == 1 || i == 2);
  }
  EXPECT_TRUE(cards[0]->doneStateObject->ActiveSelf());
  EXPECT_TRUE(cards[3]->currentStepPoint->ActiveSelf());
  EXPECT_FALSE(cards[3]->lockedStateObject->ActiveSelf());
  harness.Frame();
  harness.Frame();
  EXPECT_NEAR(popup.rewardsScroller->HorizontalNormalizedPosition(), 0.75f, 1e-3f) << "k / n, not k / (n - 1)";

  popup.OnInfoClick();
  EXPECT_EQ(flow.asked, (std::vector<std::string>{"activation above"}));
}

TEST_F(NewMissionScreensTest, ACardsStateLineAndBubbleFollowItsPlaceOnTheLadder) {
  struct Case {
    std::vector<int> targets;
    int seen;
    int card;
    State state;
    bool right, left, full;
    bool hintOnTap, chestOnTap;
  };
  const Case cases[] = {
      {{10}, 0, 0, State::Current, true, false, false, false, false},          // one step: the right line only
      {{10, 25, 50}, 0, 1, State::Locked, false, false, true, true, false},    // a locked item hints
      {{10, 25, 50}, 0, 2, State::Locked, false, true, false, false, true},    // a locked chest opens its bubble
      {{10, 25, 50}, 25, 2, State::Current, false, true, false, false, true},  // so does the current chest
      {{10, 25, 50}, 25, 0, State::Done, true, false, false, false, false},    // a done item shows nothing
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.targets.size() << " steps, seen " << k.seen << ", card " << k.card);
    Start(k.targets, k.seen, k.seen);
    auto& popup = FromTemplate<NewMissionRewardsPopupController>(prefabs.newMissionRewardsPopup);
    harness.Frame();
    ASSERT_EQ(popup.Cards().size(), k.targets.size());
    NewMissionRewardCardController& card = *popup.Cards()[static_cast<std::size_t>(k.card)];
    EXPECT_EQ(card.State(), k.state);
    EXPECT_EQ(card.rightLine->ActiveSelf(), k.right);
    EXPECT_EQ(card.leftLine->ActiveSelf(), k.left);
    EXPECT_EQ(card.fullLine->ActiveSelf(), k.full);
    EXPECT_FALSE(card.regularLockedHintBubble->ActiveSelf());
    EXPECT_FALSE(card.chestBubble->ActiveSelf());
    card.OnCardClick();
    EXPECT_EQ(card.regularLockedHintBubble->ActiveSelf(), k.hintOnTap);
    EXPECT_EQ(card.chestBubble->ActiveSelf(), k.chestOnTap);
    events->InvokeOnPointerDown();
    EXPECT_FALSE(card.regularLockedHintBubble->ActiveSelf());
    EXPECT_FALSE(card.chestBubble->ActiveSelf());
    harness.Engine().DestroyImmediate(popup.gameObject());
    made.pop_back();
  }
}

}  // namespace
}  // namespace tilvane::live_events
