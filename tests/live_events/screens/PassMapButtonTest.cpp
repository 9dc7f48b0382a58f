// The passes' map buttons: the points won since the last visit fade in beside the button, the ring plays
// them in step by step (moving the button's step and its claimable count) and stops at the track's last
// step; the badge and claim button never show while pre-active; a tap asks the map for the pass's popup,
// and closing the popup brings the button in line. Both passes' buttons behave alike on their own data.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../PlayerPrefsFixture.h"
#include "../season_pass/PassRig.h"
#include "live_events/screens/BaseSeasonPassButtonController.h"
#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/screens/IPassButtonHost.h"
#include "live_events/screens/SliderProgressionCircularController.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::live_events {
namespace {

// Stands in for the map. Jobs are stored and not run, so a test decides when the map is idle by
// calling one itself, and the done count shows whether the button reported back.
class RecordingHost final : public IPassButtonHost {
 public:
  void OpenProperPopup(LiveEventType pass) override { opened.push_back(pass); }
  void RegisterNonConsecutiveJob(std::function<void()> job) override { jobs.push_back(std::move(job)); }
  void ReportNonConsecutiveJobDone() override { ++done; }
  std::vector<LiveEventType> opened;
  std::vector<std::function<void()>> jobs;
  int done = 0;
};

// Groups one pass's manager, button and facade as types, so that a single type parameter picks a
// matching set for the whole fixture.
template <class Manager, class Button, class Facade>
struct PassKind {
  using ManagerType = Manager;
  using ButtonType = Button;
  using FacadeType = Facade;
};
using SeasonKind = PassKind<SeasonPassManager, SeasonPassButtonController, SeasonPassFacade>;
using RewardKind = PassKind<RewardPassManager, RewardPassHudButtonController, RewardPassFacade>;

// Runs every test once per pass. The base class depends on the type parameter, so the test bodies
// reach fixture members through this->.
template <class Kind>
class PassMapButtonTest : public testing::PlayerPrefsFixture {
 protected:
  using Manager = typename Kind::ManagerType;
  using Button = typename Kind::ButtonType;

  PassMapButtonTest() {
    // The two steps are 10 and 20 points wide, so the track ends at 30 points. Unlike running
    // totals, the second step covers points 10 to 30.
    rig->config.listOfStepLists = {{app::StepProgressionType::LevelCompletion, {10, 20}}};
    rig->config.listOfRewardLists[0].reward.resize(2);
    // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(rig->Start());
    views.Bind<Manager>().FromInstance(pass);
    views.Bind<IPassButtonHost>().FromInstance(host);
  }
  ~PassMapButtonTest() override {
    // The button goes first, while the pass, the host and the container it was injected from are
    // all alive. The rig follows, before the pass it was built on.
    if (root) harness.Engine().DestroyImmediate(*root);
    rig.reset();
  }

  engine::GameObject& Child(const char* name) {
    // The root must already exist, since the child is parented to it.
    auto& go = engine::GameObject::Create(name, &root->transform());
    go.AddComponent<gui::RectTransform>();
    return go;
  }
  // The button as its template makes it: views set and injected before it wakes.
  Button& MakeButton() {
    root = &engine::GameObject::Create("PassButton");
    root->AddComponent<gui::RectTransform>();
    // Switched off before any controller is added, so that none wakes until its views are set and
    // it has been injected.
    root->SetActive(false);
    auto& facade = root->AddComponent<typename Kind::FacadeType>();
    views.Inject(facade);
    auto& ring = Child("Ring").template AddComponent<SliderProgressionCircularController>();
    ring.facade = &facade;
    ring.circularProgressImage = &ring.gameObject().template AddComponent<gui::Image>();
    // Short durations let the animations finish within the few dozen frames the tests run.
    ring.animationConfig.Duration = 0.1f;
    auto& button = root->AddComponent<Button>();
    button.activeMode = &Child("Active");
    button.preActiveMode = &Child("PreActive");
    button.postActiveMode = &Child("PostActive");
    button.notifBadge = &Child("Badge");
    button.notifBadgeText = &Child("BadgeText").template AddComponent<gui::Text>();
    button.claimButton = &Child("Claim");
    button.discountTag = &Child("Discount");
    auto& collected = Child("Collected");
    button.collectedItemsCanvasGroup = &collected.template AddComponent<gui::CanvasGroup>();
    button.collectedItemsAmountText = &collected.template AddComponent<gui::Text>();
    // Starts hidden, so seeing it active later proves that the animation showed it.
    collected.SetActive(false);
    auto& hint = Child("Hint");
    button.receiveRewardHintCanvasGroup = &hint.template AddComponent<gui::CanvasGroup>();
    hint.SetActive(false);
    button.collectedItemsAnimation.Duration = 0.1f;
    button.collectedItemsAnimation.Degree = 30.0f;
    button.sliderProgressionCircularController = &ring;
    views.Inject(button);
    // Order matters from here: the button wakes fully wired, then binds to the pass, then gets one
    // frame before the test looks at it.
    root->SetActive(true);
    button.Bind();
    harness.Frame();
    return button;
  }
  storage::SeasonPassBaseData& Data() { return rig->Data(); }

  Manager pass;
  // Its initializer uses the pass declared above it and the prefs of the base fixture, so it has
  // to stay below the pass.
  std::unique_ptr<testing::PassRig<Manager>> rig =
      std::make_unique<testing::PassRig<Manager>>(pass, std::vector{app::CoreLevelContext::Main}, prefs.get());
  RecordingHost host;
  di::DiContainer views;
  // Stays null in a test that never calls MakeButton, hence the check in the destructor.
  engine::GameObject* root = nullptr;
};

using Kinds = ::testing::Types<SeasonKind, RewardKind>;
TYPED_TEST_SUITE(PassMapButtonTest, Kinds);

TYPED_TEST(PassMapButtonTest, WonPointsFadeInAndTheRingPlaysThemStepByStep) {
  storage::SeasonPassBaseData& data = this->Data();
  data.SetSeasonPassStepHud(0);
  // The saved state adds up: 5 points already shown plus 12 new ones make the 17 collected. Played
  // in, 5 more complete the first step of 10 and the remaining 7 go into the second step of 20.
  data.SetSeasonPassLastSubmittedHUDCollectedItems(5);
  data.SetSeasonPassLastSubmittedCollectedItems(5);
  data.SetSeasonPassCollectedItems(17);
  data.SetCollectiveItemNumberToShow(12);
  data.SetGetNumberOfClaimableRewards(1);
  auto& button = this->MakeButton();
  auto& ring = *button.sliderProgressionCircularController;
  EXPECT_FLOAT_EQ(ring.Fill(), 0.5f) << "5 of 10 before the animation";
  ASSERT_EQ(this->host.jobs.size(), 1u) << "the animation waits for the idle map";

  // The test plays the idle map here; until this call the button shows nothing new.
  this->host.jobs[0]();
  EXPECT_EQ(button.collectedItemsAmountText->GetText(), "12");
  EXPECT_TRUE(button.collectedItemsCanvasGroup->gameObject().ActiveSelf());
  float highest = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    this->harness.Frame();
    // The alpha rises and falls again, so the peak is kept rather than the value at some chosen
    // frame.
    highest = std::max(highest, button.collectedItemsCanvasGroup->alpha);
  }
  EXPECT_FLOAT_EQ(highest, 1.0f) << "faded in";
  this->harness.RunFrames(90);
  EXPECT_FALSE(button.collectedItemsCanvasGroup->gameObject().ActiveSelf()) << "faded out and hidden";
  EXPECT_EQ(this->host.done, 1);
  EXPECT_EQ(data.SeasonPassStepHud(), 1);
  // It began at 1, and completing the first step adds one.
  EXPECT_EQ(data.GetNumberOfClaimableRewards(), 2) << "one more claimable reward";
  // Cleared once played, so the same points are not announced again.
  EXPECT_EQ(data.CollectiveItemNumberToShow(), 0);
  EXPECT_EQ(button.notifBadgeText->GetText(), "2");
  EXPECT_EQ(ring.CurrentStep(), 1);
  EXPECT_NEAR(ring.Fill(), 7.0f / 20.0f, 1e-4) << "7 of 20";
  EXPECT_EQ(data.SeasonPassLastSubmittedHUDCollectedItems(), 5) << "the popup's own count";
}

TYPED_TEST(PassMapButtonTest, PointsBeyondTheTrackStopAtTheLastStep) {
  storage::SeasonPassBaseData& data = this->Data();
  data.SetSeasonPassCollectedItems(100);
  data.SetCollectiveItemNumberToShow(100);
  auto& button = this->MakeButton();
  auto& ring = *button.sliderProgressionCircularController;
  // Drives the ring directly with an empty callback; the job the button handed to the host is
  // never run in this test.
  ring.UpdateProgressbar(100, {});
  this->harness.RunFrames(60);
  EXPECT_EQ(data.SeasonPassStepHud(), 1) << "the last of two steps";
  // The count stops at 10 + 20 = 30, although 100 points were passed in.
  EXPECT_EQ(data.SeasonPassLastSubmittedHUDCollectedItems(), 30);
  EXPECT_FLOAT_EQ(ring.Fill(), 1.0f);

  // A saved button step past the track shows the last step.
  data.SetSeasonPassStepHud(7);
  // Reads the saved step again. Step 7 is past the two-step track, so the last index, 1, is used.
  ring.SetupProgressBar();
  EXPECT_EQ(ring.CurrentStep(), 1);
}

TYPED_TEST(PassMapButtonTest, PreActiveShowsNoBadgeAndATapAsksForThePassPopup) {
  storage::SeasonPassBaseData& data = this->Data();
  data.SetGetNumberOfClaimableRewards(2);
  auto& button = this->MakeButton();
  EXPECT_TRUE(button.notifBadge->ActiveSelf());
  EXPECT_TRUE(button.claimButton->ActiveSelf());
  EXPECT_TRUE(button.activeMode->ActiveSelf());
  EXPECT_TRUE(this->host.jobs.empty()) << "no new points";

  this->pass.liveEventClientData.isActive = false;
  this->pass.liveEventClientData.isPreActive = true;
  // Changing the flags does nothing by itself; the button redraws when this event is raised.
  this->pass.InvokeOnActivationStateChange();
  EXPECT_TRUE(button.gameObject().ActiveSelf());
  EXPECT_TRUE(button.preActiveMode->ActiveSelf());
  EXPECT_FALSE(button.activeMode->ActiveSelf());
  // The two claimable rewards are still saved, so it is the pre-active state that hides the badge
  // and not an empty count.
  EXPECT_FALSE(button.notifBadge->ActiveSelf());
  EXPECT_FALSE(button.claimButton->ActiveSelf());
  EXPECT_FLOAT_EQ(button.sliderProgressionCircularController->Fill(), 0.0f);

  button.OnClick();
  EXPECT_EQ(this->host.opened, (std::vector<LiveEventType>{this->pass.GetEventType()}));

  // Idle: hidden.
  this->pass.liveEventClientData.isPreActive = false;
  // Neither active nor pre-active now, so the whole button goes and not just one of its modes.
  this->pass.InvokeOnActivationStateChange();
  EXPECT_FALSE(button.gameObject().ActiveSelf());
}

TYPED_TEST(PassMapButtonTest, ClosingThePopupBringsTheButtonInLine) {
  storage::SeasonPassBaseData& data = this->Data();
  auto& button = this->MakeButton();
  EXPECT_FALSE(button.notifBadge->ActiveSelf());
  // These values are changed behind the button's back, as a visit to the popup would do. Nothing
  // is redrawn until the popup reports that it has closed.
  data.SetSeasonPassStepHud(1);
  data.SetSeasonPassLastSubmittedHUDCollectedItems(20);
  data.SetGetNumberOfClaimableRewards(3);
  data.SetDiscountFlag(true);
  this->pass.OnOnMainPopupClosed();
  EXPECT_TRUE(button.notifBadge->ActiveSelf());
  EXPECT_EQ(button.notifBadgeText->GetText(), "3");
  EXPECT_TRUE(button.discountTag->ActiveSelf());
  // Step 1 begins at 10 points, so 20 collected leaves 10 of its 20, a fill of 0.5.
  EXPECT_NEAR(button.sliderProgressionCircularController->Fill(), 0.5f, 1e-4) << "10 of step 1's 20";
}

TYPED_TEST(PassMapButtonTest, AButtonHiddenBeforeItWokeLetsGoOfThePassWhenDestroyed) {
  // The map hides an idle pass's button while it builds the HUD, so the button never wakes.
  this->pass.liveEventClientData.isActive = false;
  // Made apart from MakeButton, which would wake the button. This object is destroyed by the test
  // itself, and root stays null.
  engine::GameObject& hidden = engine::GameObject::Create("HiddenPassButton");
  hidden.SetActive(false);
  auto& button = hidden.AddComponent<typename TestFixture::Button>();
  this->views.Inject(button);
  // Binding happens without waking, so letting go of the pass cannot depend on the button ever
  // having been awake.
  button.Bind();
  EXPECT_FALSE(hidden.ActiveSelf());
  this->harness.Engine().DestroyImmediate(hidden);
  this->harness.Frame();
  this->pass.InvokeOnActivationStateChange();  // must not reach the destroyed button
  // Getting here is the whole check: the event was raised after the button was destroyed and did
  // not reach it.
  SUCCEED();
}

}  // namespace
}  // namespace tilvane::live_events
