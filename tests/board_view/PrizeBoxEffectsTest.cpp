/*
 * Takes the prize box through landing, opening and claiming, first alone and then inside the
 * reward screen, and looks at its state shortly before and shortly after a stage should end. The
 * first fixture builds the box by hand and calls the stages directly. The second registers
 * templates and lets the canvas, made by its factory, drive the same controller through its
 * opening delay and its continue button. Time advances through harness runs, so the RunFor lengths
 * bracket the controller's durations, and changing one of those durations shifts several checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/audio/AudioFixture.h"
#include "app/audio/UiSfxManager.h"
#include "app/services/CoroutineHandler.h"
#include "board_view/PrizeBoxEffectsController.h"
#include "board_view/PrizeItemController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::board_view {
namespace {

using app::ResourceType;
using engine::GameObject;

// An empty tag stands for a reward with no target. Several kinds share one element: both sorts of
// life go to the life bar, and power-ups go to the play button.
TEST(PrizeBoxTargetsTest, EachKindOfRewardFliesToItsHeadsUpElementOrNowhere) {
  const struct {
    ResourceType type;
    const char* tag;
  } cases[] = {
      {ResourceType::Star, "star_bar"},
      {ResourceType::Coin, "coin_bar"},
      {ResourceType::Life, "life_bar"},
      {ResourceType::InfiniteLife, "life_bar"},
      {ResourceType::BombBlasterPowerUp, "play_button"},
      {ResourceType::InfiniteDoubleRocket, "play_button"},
      {ResourceType::SeasonPassGoldenTicket, "play_button"},
      {ResourceType::Cash, ""},
      {ResourceType::RewardPassGoldenTicket, ""},
      {ResourceType::None, ""},
  };
  // The type is printed as a number on failure to tell which row of the table broke.
  for (const auto& c : cases)
    EXPECT_EQ(PrizeBoxEffectsController::RewardTargetTag(c.type), c.tag) << static_cast<int>(c.type);
}

// A box with one landing and one opening effect, a glow, a skeletal box that starts off-centre, and three
// rewards: coins (their bar is on screen), a life (no life bar on screen) and cash (which flies nowhere).
class PrizeBoxEffectsTest : public tilvane::testing::HarnessTest {
 protected:
  // Order matters here: the catalogue and the coroutine binding come first, then the box is filled
  // and injected while its root is inactive, and it wakes last with everything in place.
  PrizeBoxEffectsTest() {
    anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(
        R"({"skeletons": {"prize_box": {"animations": {"opening_step1_move": 0.6, "opening_step2_wait_for_tap": 1.0}}}})"));
    context.Container().Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    context.Start();

    root.SetActive(false);  // filled before it wakes, as a template is
    box = &root.AddComponent<PrizeBoxEffectsController>();
    box->landingEffects = {&Child(root, "Landing")};
    box->openingEffects = {&Child(root, "Opening")};
    box->glow = &Child(root, "Glow");
    // Switched off first, so that finding one active later proves the box turned it on.
    for (GameObject* effect : {box->landingEffects[0], box->openingEffects[0], box->glow}) effect->SetActive(false);
    GameObject& boxObject = Child(root, "Box");
    // Both the place and the size start away from their final values (y 0, scale 1), so the
    // landing test can see the box move and grow.
    boxObject.transform().SetPosition({0, -10, 0});
    boxObject.transform().SetLocalScale({0.2f, 0.2f, 1});
    box->boxSkeletonGraphic = &boxObject.AddComponent<anim::SkeletonAnimation>();
    box->boxSkeletonGraphic->skeletonDataName = "prize_box";
    box->boxCenterPosition = &Child(root, "Centre").transform();
    box->rewardsParent = &Child(root, "Rewards").transform();
    // Injected before the root is activated, so the box has its dependencies when it wakes.
    context.Container().Inject(*box);
    root.SetActive(true);

    // The bar is found by this tag. No object here is tagged "life_bar", which is what leaves the
    // life reward without a target.
    coinBar.SetTag("coin_bar");
    coinBar.transform().SetPosition({4, 8, 0});
    // The tests rely on this order: items[0] is the coins, items[1] the life and items[2] the
    // cash.
    for (ResourceType type : {ResourceType::Coin, ResourceType::Life, ResourceType::Cash}) {
      GameObject& reward = Child(*box->rewardsParent, "Reward");
      auto& rect = reward.AddComponent<gui::RectTransform>();
      auto& view = reward.AddComponent<ui::ResourceItemController>();
      view.texts = {&Child(reward, "Amount")};
      view.infiniteRibbon = &Child(reward, "Ribbon");
      items.push_back({{type, 5}, &view, &rect});
    }
    // Handed over once the list is complete and the box is awake.
    box->SetItemsData(items);
  }
  // Takes the prize box skeleton out of the shared catalogue, so later tests do not inherit it.
  ~PrizeBoxEffectsTest() override { anim::SkeletonCatalogue::SetShared(nullptr); }

  static GameObject& Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent.transform());
  }
  // For a parent held as a transform, as rewardsParent is.
  static GameObject& Child(engine::Transform& parent, const char* name) { return GameObject::Create(name, &parent); }
  // Reads track 0 and gives an empty string when nothing plays there, so a missing animation fails
  // a comparison and does not crash the test.
  std::string BoxAnimation() const {
    const anim::TrackEntry* current = box->boxSkeletonGraphic->GetAnimationState().GetCurrent(0);
    return current != nullptr ? current->AnimationName() : "";
  }

  // These members are initialised in this order, after the harness base class and before the
  // constructor body, which can therefore use them straight away.
  app::CoroutineHandler* coroutines = &GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  di::Context context;
  GameObject& root = GameObject::Create("PrizeBox");
  GameObject& coinBar = GameObject::Create("CoinBar");
  PrizeBoxEffectsController* box = nullptr;
  std::vector<RewardBoxItemData> items;
};

TEST_F(PrizeBoxEffectsTest, TheBoxLandsInTheCentreThenBurstsOpenAndTheRewardsGrowIn) {
  EXPECT_FALSE(box->rewardsParent->gameObject().ActiveSelf()) << "hidden until the box opens";
  EXPECT_EQ(box->rewardsParent->LocalScale().x, 0.0f);

  // Callbacks are counted, not flagged, so a second call would show up as 2.
  int landed = 0;
  box->MoveBoxToCenter([&] { ++landed; });
  EXPECT_EQ(BoxAnimation(), "opening_step1_move");
  // 0.55 s lies between the end of the 0.5 s move and the end of the 0.6 s animation: the box is
  // in place, but it has not yet landed.
  harness.RunFor(0.55);
  EXPECT_NEAR(box->boxSkeletonGraphic->transform().Position().y, 0.0f, 1e-3f) << "at the centre after 0.5 s";
  EXPECT_EQ(landed, 0);
  EXPECT_FALSE(box->glow->ActiveSelf());
  // Now 1.1 s in. The landing has been reported, and glow, effect and waiting animation have all
  // been switched on.
  harness.RunFor(0.55);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(box->glow->ActiveSelf());
  EXPECT_TRUE(box->landingEffects[0]->ActiveSelf());
  EXPECT_NEAR(box->boxSkeletonGraphic->transform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(BoxAnimation(), "opening_step2_wait_for_tap");
  // At 1.5 times normal speed the 1.0 s waiting animation takes about 0.67 s.
  EXPECT_FLOAT_EQ(box->boxSkeletonGraphic->GetAnimationState().GetCurrent(0)->TimeScale, 1.5f);

  int opened = 0;
  box->OpenBox([&] { ++opened; });
  EXPECT_TRUE(box->openingEffects[0]->ActiveSelf());
  EXPECT_TRUE(box->rewardsParent->gameObject().ActiveSelf());
  // 0.28 s is just short of the 0.3 s burst and the next step, to 0.38 s, just past it. The
  // rewards must still be at exactly zero scale at the first point, and the box faded and swollen
  // to 1.6 at the second.
  harness.RunFor(0.28);
  EXPECT_EQ(box->rewardsParent->LocalScale().x, 0.0f) << "the rewards wait for the burst";
  harness.RunFor(0.1);
  EXPECT_LT(box->boxSkeletonGraphic->color.a, 0.01f) << "the box has faded out";
  EXPECT_NEAR(box->boxSkeletonGraphic->transform().LocalScale().x, 1.6f, 1e-3f);
  EXPECT_EQ(opened, 0);
  // About 1.28 s after the opening began, the burst and the growing-in are both over.
  harness.RunFor(0.9);
  EXPECT_EQ(opened, 1);
  EXPECT_NEAR(box->rewardsParent->LocalScale().x, 1.0f, 1e-3f);
  // One more second in which neither callback may fire again.
  harness.RunFor(1.0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(landed, 1);
}

TEST_F(PrizeBoxEffectsTest, ClaimedRewardsHideTheirTextsAndFlyToTheirBarsOrShrinkWhereTheyStand) {
  // Opened without landing first and with a null callback, so opening must depend on neither.
  box->OpenBox(nullptr);
  // Long enough for the rewards to finish growing in, so the positions read next are settled ones
  // and can be compared exactly later.
  harness.RunFor(1.3);
  const engine::Vector3 lifeStart = items[1].RectTransform->transform().Position();
  const engine::Vector3 cashStart = items[2].RectTransform->transform().Position();

  int claimed = 0;
  box->OnRewardsClaimed([&] { ++claimed; });
  // No frame has run since the claim, so the effects and texts must go within the call itself.
  EXPECT_FALSE(box->openingEffects[0]->ActiveSelf());
  for (const RewardBoxItemData& item : items) {
    EXPECT_FALSE(item.ResourceItemController->texts[0]->ActiveSelf());
    EXPECT_FALSE(item.ResourceItemController->infiniteRibbon->ActiveSelf());
  }
  // The claim takes about 1 s: still pending at 0.95 s, reported by 1.05 s.
  harness.RunFor(0.95);
  EXPECT_EQ(claimed, 0);
  harness.RunFor(0.1);
  EXPECT_EQ(claimed, 1);
  const engine::Vector3 coinAt = items[0].RectTransform->transform().Position();
  EXPECT_NEAR(coinAt.x, 4.0f, 1e-3f);
  EXPECT_NEAR(coinAt.y, 8.0f, 1e-3f);
  EXPECT_EQ(items[1].RectTransform->transform().Position(), lifeStart) << "no life bar on screen";
  EXPECT_EQ(items[2].RectTransform->transform().Position(), cashStart);
  // Shrinking applies to all three, including the coins that also fly.
  for (const RewardBoxItemData& item : items) EXPECT_NEAR(item.RectTransform->transform().LocalScale().x, 0.0f, 1e-3f);
}

TEST_F(PrizeBoxEffectsTest, APrizeLabelFadesAwayInATenthOfASecond) {
  auto& prize = Child(root, "Prize").AddComponent<PrizeItemController>();
  prize.rewardText = &Child(prize.gameObject(), "Text").AddComponent<gui::Text>();
  prize.HideText();
  // A little more than the tenth of a second, to let the last step of the fade land.
  harness.RunFor(0.12);
  EXPECT_LT(prize.rewardText->color.a, 0.01f);
}

// The reward screen over a real prize box, as a shipped canvas is put together: the box and its rewards'
// parent on one stage, the canvas's container being that parent, and a coin bar on the heads-up display.
class RewardsCanvasWithPrizeBoxTest : public app::AudioFixture {
 protected:
  // Registers both templates and then binds the factories that create from them by the same names.
  // The box built here has no skeleton, glow or effects, so the whole sequence must also run with
  // those left unset.
  RewardsCanvasWithPrizeBoxTest() {
    // The name given here is the one counted by Plays at the end of the test.
    items.uiSfx.grantReward = app::Sound("giftBox", app::AudioOutputType::UISFX);
    engine::Resources::RegisterTemplate("test/PrizeReward", [](GameObject& root) {
      root.AddComponent<gui::RectTransform>();
      auto& view = root.AddComponent<ui::ResourceItemController>();
      view.texts = {&GameObject::Create("Amount", &root.transform())};
    });
    engine::Resources::RegisterTemplate("test/PrizeCanvas", [](GameObject& root) {
      root.AddComponent<gui::RectTransform>();
      auto& canvas = root.AddComponent<ui::RewardsCanvasController>();
      canvas.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
      GameObject& stage = GameObject::Create("Stage", &root.transform());
      auto& box = stage.AddComponent<PrizeBoxEffectsController>();
      box.boxCenterPosition = &GameObject::Create("Centre", &stage.transform()).transform();
      GameObject& rewards = GameObject::Create("Rewards", &stage.transform());
      // The canvas's container and the box's rewardsParent are one object, so scaling the parent
      // in the box's opening also scales the rewards the canvas places there.
      canvas.rewardsContainer = &rewards.AddComponent<gui::RectTransform>();
      box.rewardsParent = &rewards.transform();
      canvas.continueButton = &GameObject::Create("Continue", &root.transform()).AddComponent<gui::Button>();
      canvas.effectsController = &box;
      canvas.openBoxDelay = 0.5f;
    });
    container.Bind<app::UiSfxManager>().AsSingle();
    container.BindFactory<ui::ResourceItemController::Factory>().FromComponentInNewTemplate("test/PrizeReward");
    container.BindFactory<ui::RewardsCanvasController::Factory>().FromComponentInNewTemplate("test/PrizeCanvas");
    coinBar.SetTag("coin_bar");
    coinBar.transform().SetPosition({300, 900, 0});
  }

  GameObject& coinBar = GameObject::Create("CoinBar");
  // Shared so that the close callback can hold its own copy of the pointer, and the count can
  // still be read after the screen is gone.
  std::shared_ptr<int> closes = std::make_shared<int>(0);
};

TEST_F(RewardsCanvasWithPrizeBoxTest, ARewardListOpensTheBoxAndTheCoinsFlyToTheCoinBarThenTheScreenClosesOnce) {
  ui::RewardsCanvasController& canvas = *container.Resolve<ui::RewardsCanvasController::Factory>().Create(
      {{ResourceType::Coin, 200}, {ResourceType::Cash, 3}}, [closes = closes] { ++*closes; });
  // Turns false once the canvas is destroyed, which is how the test sees the screen close without
  // touching the canvas itself.
  engine::Ref<ui::RewardsCanvasController> alive(&canvas);
  auto* box = canvas.gameObject().GetComponentInChildren<PrizeBoxEffectsController>();
  ASSERT_EQ(box->Items().size(), 2u);
  // Rewards keep the order of the list passed to Create: coins first, cash second.
  const RewardBoxItemData coins = box->Items()[0];
  const RewardBoxItemData cash = box->Items()[1];

  // The sum is 2.7 s. The 0.1 s after it completes the growing-in, and the button unlocks.
  harness.RunFor(1.05 + 0.5 + 0.3 + 0.85);  // landing, the wait before opening, the burst, most of the pop-in
  EXPECT_FALSE(canvas.continueButton->interactable) << "locked until the rewards have grown in";
  harness.RunFor(0.1);
  ASSERT_TRUE(canvas.continueButton->interactable);
  EXPECT_NEAR(canvas.rewardsContainer->transform().LocalScale().x, 1.0f, 1e-3f);

  const engine::Vector3 coinsStart = coins.RectTransform->transform().Position();
  const engine::Vector3 cashStart = cash.RectTransform->transform().Position();
  // Clicked twice on purpose: the second click must not start another claim, which the single
  // close and single sound below confirm.
  canvas.continueButton->onClick.Invoke();
  canvas.continueButton->onClick.Invoke();
  EXPECT_FALSE(coins.ResourceItemController->texts[0]->ActiveSelf()) << "texts hide as the rewards leave";
  harness.RunFor(0.98);
  ASSERT_TRUE(alive) << "the screen stays while the rewards fly";
  // Both the flight (in-quart) and the shrinking (in-expo) speed up to the end.
  const engine::Vector3 bar = coinBar.transform().Position();
  // With a flight of about 1 s, in-quart progress at 0.98 s is 0.98 to the fourth power, about
  // 0.92. Some 8 percent of the way is left, under the 10 percent allowed.
  EXPECT_LT(engine::Vector3::Distance(coins.RectTransform->transform().Position(), bar),
            0.1f * engine::Vector3::Distance(coinsStart, bar))
      << "the coins are nearly at their bar";
  EXPECT_EQ(cash.RectTransform->transform().Position(), cashStart) << "cash has no bar and shrinks in place";
  // In-expo progress at the same moment is about 0.87, so roughly 13 percent of the size is left.
  // The limit of 0.3 leaves room for a frame's difference.
  EXPECT_LT(cash.RectTransform->transform().LocalScale().x, 0.3f);
  // About 1.05 s after the click the screen is destroyed. From here the canvas, box and reward
  // pointers must not be used, and the remaining checks read just the reference, the counter and
  // the recorded sounds.
  harness.RunFor(0.07);
  EXPECT_FALSE(alive);
  EXPECT_EQ(*closes, 1);
  EXPECT_EQ(Plays("giftBox"), 1u);
  harness.RunFor(1.5);
  EXPECT_EQ(*closes, 1);
}

}  // namespace
}  // namespace tilvane::board_view
