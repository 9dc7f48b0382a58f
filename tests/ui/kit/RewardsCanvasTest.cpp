/*
 * Plays a rewards canvas through its stages against a fake prize box, checking the order of
 * requests, the locking of the continue button and the number of times the closing action runs.
 * The fixture registers and binds both templates before Make resolves a factory. From then on the
 * canvas speaks to the recorder through effectsController, and the recorder keeps the completion
 * callbacks it is given. A test moves the story on by running the harness for timed steps and by
 * calling landed, opened and claimed by hand, in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioFixture.h"
#include "app/audio/UiSfxManager.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "ui/kit/IPrizeBoxEffects.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::ui {
namespace {

using app::ResourceType;
using app::ShopItem;
using engine::GameObject;

// A prize box that records what the canvas asks and finishes each step only when the test says so.
class RecordingPrizeBox final : public IPrizeBoxEffects {
 public:
  void SetItemsData(const std::vector<RewardBoxItemData>& items) override {
    calls.push_back("items");
    this->items = items;
  }
  // The callback is stored, not run, so the canvas stays in its moving stage until a test calls
  // landed. A second request would replace the stored callback.
  void MoveBoxToCenter(std::function<void()> onComplete) override {
    calls.push_back("move");
    landed = std::move(onComplete);
  }
  void OpenBox(std::function<void()> onComplete) override {
    calls.push_back("open");
    opened = std::move(onComplete);
  }
  void OnRewardsClaimed(std::function<void()> onComplete) override {
    calls.push_back("claim");
    claimed = std::move(onComplete);
  }

  // One word per request in the order they arrive, so comparing the whole vector checks sequence
  // and repeats at once.
  std::vector<std::string> calls;
  std::vector<RewardBoxItemData> items;
  // Empty until the matching request arrives, and calling an empty std::function throws
  // std::bad_function_call. That is why the tests run a frame before landed(): the move request is
  // not yet there when Make returns.
  std::function<void()> landed, opened, claimed;
};

constexpr const char* CanvasTemplate = "test/RewardsCanvas";
constexpr const char* ItemTemplate = "test/RewardsCanvasItem";

// The canvas as its template builds it: a fading group, the box's place beside the rewards' container, a
// locked "continue" button, a title, the "continue" text and a hidden description, wired to a recording box.
class RewardsCanvasTest : public app::AudioFixture {
 protected:
  RewardsCanvasTest() {
    items.uiSfx.grantReward = app::Sound("giftBox", app::AudioOutputType::UISFX);
    engine::Resources::RegisterTemplate(ItemTemplate, [](GameObject& root) {
      root.AddComponent<gui::RectTransform>();
      root.AddComponent<ResourceItemController>();
    });
    // The builder runs later, when the factory creates a canvas, and it captures this to point
    // effectsController at the fixture's own box.
    engine::Resources::RegisterTemplate(CanvasTemplate, [this](GameObject& root) {
      root.AddComponent<gui::RectTransform>();
      auto& canvas = root.AddComponent<RewardsCanvasController>();
      canvas.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
      GameObject& stage = Child(root, "Stage");
      // Must stay a sibling of "Rewards" under this name: the test without the animation finds it
      // through the container's parent with Find("Box").
      Child(stage, "Box");
      canvas.rewardsContainer = &Child(stage, "Rewards").AddComponent<gui::RectTransform>();
      canvas.continueButton = &Child(root, "Continue").AddComponent<gui::Button>();
      canvas.title = &Child(root, "Title").AddComponent<gui::Text>();
      canvas.continueText = &Child(root, "ContinueText").AddComponent<gui::Text>();
      GameObject& description = Child(root, "Description");
      canvas.description = &description.AddComponent<gui::Text>();
      // Hidden from the start, so the description test can tell that SetupDescription is what
      // turns it on.
      description.SetActive(false);
      canvas.scaleAnimationConfig = {0.2f, 0.1f, 0.0f, tween::Ease::OutBack};
      canvas.continueTextAnimationConfig = {0.3f, 0.5f, 0.0f, tween::Ease::Linear};
      canvas.effectsController = &box;
      // The tests' waits are chosen around this value: 0.35 falls short of it, 0.35 + 0.1 = 0.45
      // passes it, and 0.5 passes it in one go. Changing it means changing them.
      canvas.openBoxDelay = 0.4f;
    });
    container.Bind<app::UiSfxManager>().AsSingle();
    container.BindFactory<ResourceItemController::Factory>().FromComponentInNewTemplate(ItemTemplate);
    container.BindFactory<RewardsCanvasController::Factory>().FromComponentInNewTemplate(CanvasTemplate);
  }
  static GameObject& Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.transform());
  }
  // The closing action holds its own copy of the shared pointer instead of this. Members of this
  // class are destroyed before the base fixture, so an action that runs during the base's teardown
  // still finds a live counter.
  RewardsCanvasController& Make(std::vector<ShopItem> rewards) {
    return *container.Resolve<RewardsCanvasController::Factory>().Create(std::move(rewards), [closes = closes] { ++*closes; });
  }
  static void PressContinue(RewardsCanvasController& canvas) { canvas.continueButton->onClick.Invoke(); }

  RecordingPrizeBox box;
  // Counted apart from the fixture: a canvas still open at the end closes as the scene is torn down.
  std::shared_ptr<int> closes = std::make_shared<int>(0);
  // Bound to the shared counter, so it has to be declared after closes: members are initialised in
  // declaration order.
  int& closed = *closes;
};

TEST_F(RewardsCanvasTest, EachRewardGetsAViewInTheContainerHandedToTheBoxAndContinueStartsLocked) {
  RewardsCanvasController& canvas = Make({{ResourceType::Coin, 150}, {ResourceType::InfiniteLife, 120}});
  // No frame has run yet, so the items are handed over during creation, while the move follows
  // with the first frame.
  ASSERT_EQ(box.calls, std::vector<std::string>{"items"});
  // Stops the test here on a wrong size, since the next line indexes element 1. That element being
  // the second reward also shows that the order is kept.
  ASSERT_EQ(box.items.size(), 2u);
  EXPECT_EQ(box.items[1].Item, (ShopItem{ResourceType::InfiniteLife, 120}));
  for (const RewardBoxItemData& item : box.items) {
    ASSERT_NE(item.ResourceItemController, nullptr);
    EXPECT_EQ(item.ResourceItemController->ResourceType(), item.Item.ResourceType);
    EXPECT_EQ(item.ResourceItemController->Count(), item.Item.Count);
    EXPECT_TRUE(item.ResourceItemController->HasAnimation());
    EXPECT_EQ(item.RectTransform->transform().Parent(), &canvas.rewardsContainer->transform());
    EXPECT_FLOAT_EQ(item.RectTransform->transform().LocalScale().x, 1.7f);
  }
  EXPECT_FALSE(canvas.continueButton->interactable);
  // Read before any time passes, so the exact zeros are starting values. After the run the same
  // two are compared with a tolerance, as they are the result of an animation.
  EXPECT_EQ(canvas.title->transform().LocalScale().x, 0.0f);
  EXPECT_EQ(canvas.continueText->color.a, 0.0f);

  harness.RunFor(1.0);
  EXPECT_NEAR(canvas.title->transform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(canvas.continueText->color.a, 1.0f, 1e-3f);
}

TEST_F(RewardsCanvasTest, TheBoxLandsWaitsThenOpensAndOnlyTheFirstContinueSendsTheRewardsAndClosesOnce) {
  RewardsCanvasController& canvas = Make({{ResourceType::Coin, 100}});
  // Watches the canvas without keeping it: it turns false once the canvas is destroyed, after
  // which the plain reference must not be used.
  engine::Ref<RewardsCanvasController> alive(&canvas);
  harness.Frame();
  ASSERT_EQ(box.calls, (std::vector<std::string>{"items", "move"}));

  box.landed();
  harness.RunFor(0.35);
  EXPECT_EQ(box.calls.size(), 2u) << "the box waits openBoxDelay after landing";
  harness.RunFor(0.1);
  ASSERT_EQ(box.calls.back(), "open");
  EXPECT_FALSE(canvas.continueButton->interactable) << "locked while the rewards grow in";
  box.opened();
  EXPECT_TRUE(canvas.continueButton->interactable);

  // Both presses come before the next frame, so the canvas has to refuse the second by itself at
  // once, not through its later destruction.
  PressContinue(canvas);
  PressContinue(canvas);
  harness.Frame();
  EXPECT_EQ(std::count(box.calls.begin(), box.calls.end(), "claim"), 1);
  EXPECT_EQ(Plays("giftBox"), 1u) << "the grant sound plays once";
  EXPECT_EQ(closed, 0) << "the canvas stays while the rewards fly";
  box.claimed();
  harness.Frame();
  EXPECT_FALSE(alive);
  EXPECT_EQ(closed, 1);
  // Extra time after the close, so that a second run of the closing action, from a leftover timer
  // for instance, would show in the count.
  harness.RunFor(1.0);
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardsCanvasTest, WithoutTheBoxAnimationOnlyTheRewardsShowAndOpenAtOnce) {
  RewardsCanvasController& canvas = Make({{ResourceType::Star, 1}});
  // Has to come before the first frame, which is when the canvas picks its path. With the flag off
  // that frame asks for "open" directly, with no move and no openBoxDelay, so there is no landed
  // step to call here.
  canvas.SetAnimationPlayFlag(false);
  harness.Frame();
  EXPECT_EQ(box.calls, (std::vector<std::string>{"items", "open"}));
  engine::Transform& stage = *canvas.rewardsContainer->transform().Parent();
  EXPECT_FALSE(stage.Find("Box")->gameObject().ActiveSelf());
  EXPECT_TRUE(canvas.rewardsContainer->gameObject().ActiveSelf());
  box.opened();
  EXPECT_TRUE(canvas.continueButton->interactable);
}

// Having no rewards changes nothing in the sequence: the box still lands, waits, opens and claims,
// and the canvas closes once at the end.
TEST_F(RewardsCanvasTest, AnEmptyRewardListStillOpensTheBoxAndContinueCloses) {
  RewardsCanvasController& canvas = Make({});
  harness.Frame();
  EXPECT_TRUE(box.items.empty());
  EXPECT_EQ(canvas.rewardsContainer->transform().ChildCount(), 0);
  box.landed();
  harness.RunFor(0.5);
  box.opened();
  PressContinue(canvas);
  box.claimed();
  harness.Frame();
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardsCanvasTest, ACanvasClosedBeforeItsRewardsFlyRunsItsActionOnceAndIgnoresTheLateBox) {
  RewardsCanvasController& canvas = Make({{ResourceType::Coin, 5}});
  harness.Frame();
  // The canvas goes while the box still holds its landed callback. The closing action has to run
  // on this path too, though nothing was claimed.
  engine::Destroy(canvas.gameObject());
  harness.Frame();
  EXPECT_EQ(closed, 1);
  box.landed();
  // Longer than the 0.4 of openBoxDelay, so an opening wrongly scheduled by the late landing would
  // have time to reach the recorder.
  harness.RunFor(1.0);
  EXPECT_EQ(box.calls, (std::vector<std::string>{"items", "move"})) << "a gone canvas opens nothing";
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardsCanvasTest, TheDescriptionShowsItsTextAndGrowsInAndTheContainerTakesItsOwnSize) {
  RewardsCanvasController& canvas = Make({{ResourceType::Coin, 5}});
  // Set away from one first, otherwise the check after AdjustContainer would pass even if that
  // call did nothing.
  canvas.rewardsContainer->transform().SetLocalScale({0.8f, 0.8f, 1});
  canvas.SetupDescription("Your friend joined!");
  canvas.AdjustContainer();
  EXPECT_TRUE(canvas.description->gameObject().ActiveSelf());
  EXPECT_EQ(canvas.rewardsContainer->transform().LocalScale(), engine::Vector3::One());
  harness.RunFor(0.5);
  EXPECT_EQ(canvas.description->GetText(), "Your friend joined!");
  EXPECT_NEAR(canvas.description->transform().LocalScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace tilvane::ui
