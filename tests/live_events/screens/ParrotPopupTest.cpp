// The parrot's popup: its row of jars from the cohort's steps, the parrot standing on the streak's jar, the
// row scrolled to the streak, the timer of a timed cohort and the close when the event stops; and the
// rope's parrot opening it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/config/ParrotConfig.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/screens/ParrotWithJarController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/ParrotPopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::live_events {
namespace {

// Sets up one default cohort of seven steps, with the event active and the tutorial done. Tests
// change the config or the saved data before calling Open, because the popup reads them as it
// comes up.
class ParrotPopupTest : public ui::UIKitFixture {
 protected:
  ParrotPopupTest() {
    ui::RegisterUIViewTemplates(prefabs);
    config.cohorts.resize(1);
    config.cohorts[0].useInDefaultCohort = true;
    // Seven steps share five pictures: i % 5 + 1 gives 1 to 5, then 1 and 2 again.
    for (int i = 0; i < 7; ++i) config.cohorts[0].steps.push_back({"sprites/ParrotProgressionEventJar" + std::to_string(i % 5 + 1), {}, 1});
    container.Bind<app::ParrotConfig>().FromInstance(config);
    container.Bind<ParrotEventManager>().AsSingle();
    container.BindFactory<ui::ParrotPopupController::Factory>().FromComponentInNewTemplate(prefabs.ParrotProgressionEvent);
    Initialize();
    // The container owns the manager; this pointer only borrows it.
    parrot = &container.Resolve<ParrotEventManager>();
    parrot->liveEventClientData.isActive = true;
    prefs->ProgressionEventsData->SetIsParrotTutorialDone(true);
  }
  ~ParrotPopupTest() override {
    // Popups come from the factory, also when the rope's parrot opens one, so they are searched
    // for here rather than tracked.
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::ParrotPopupController>(true))
      harness.Engine().DestroyImmediate(popup->gameObject());
  }
  // The popup at `step`, made but not yet started.
  ui::ParrotPopupController& Open(int step) {
    // The step is saved before the popup is made. No frame is run here, so a test can still alter
    // the jars before the popup lays them out.
    prefs->ProgressionEventsData->SetParrotStep(step);
    return *container.Resolve<ui::ParrotPopupController::Factory>().Create();
  }
  static float Scale(const gui::Image* jar) { return jar->transform().LocalScale().x; }

  app::ParrotConfig config;
  ParrotEventManager* parrot = nullptr;
};

TEST_F(ParrotPopupTest, TheJarsFollowTheStepsAndTheParrotStandsOnTheStreaksJar) {
  ui::ParrotPopupController& popup = Open(3);
  // Seven steps need at least eight slots, or no spare slot would be left to prove that unused
  // ones are hidden.
  ASSERT_GE(popup.jars.size(), 8u);
  // Art of two heights against the unit: thrice as tall is held at 1.5, half as tall is half.
  popup.jars[1]->gameObject().GetComponent<gui::RectTransform>()->sizeDelta = {100, popup.scaleUnit * 3};
  popup.jars[2]->gameObject().GetComponent<gui::RectTransform>()->sizeDelta = {100, popup.scaleUnit / 2};
  harness.Frame();

  for (std::size_t i = 0; i < popup.jars.size(); ++i) {
    SCOPED_TRACE(i);
    const bool shown = i < 7;
    // The slot around the jar is switched on or off, not the jar itself.
    EXPECT_EQ(popup.jars[i]->transform().Parent()->gameObject().ActiveSelf(), shown);
    if (shown) {
      // Only shown slots are compared, as the steps list ends at index 6.
      EXPECT_EQ(popup.jars[i]->sprite, config.cohorts[0].steps[i].jarJam);
    }
  }
  EXPECT_FLOAT_EQ(Scale(popup.jars[0]), 1.0f);
  // The height is three units, which would scale to 3 without the cap of 1.5.
  EXPECT_FLOAT_EQ(Scale(popup.jars[1]), 1.5f);
  EXPECT_FLOAT_EQ(Scale(popup.jars[2]), 0.5f);
  EXPECT_FLOAT_EQ(popup.scrollRect->content->sizeDelta.x, popup.valuePerJar * 7 + 400) << "every step counts";

  // A streak of 3 stands on the third jar, which is index 2.
  const auto* slot = popup.jars[2]->transform().Parent()->gameObject().GetComponent<gui::RectTransform>();
  const auto* standing = popup.tilaTila->gameObject().GetComponent<gui::RectTransform>();
  EXPECT_NEAR(standing->anchoredPosition.x, slot->anchoredPosition.x, 1e-3f);
  // The third jar was made scaleUnit / 2 tall above, and half of that is scaleUnit / 4. The parrot
  // stands 10 lower than this top.
  EXPECT_NEAR(standing->anchoredPosition.y, slot->anchoredPosition.y + popup.scaleUnit / 4 - 10, 1e-3f) << "on top of the third jar";
  const anim::TrackEntry* idle = popup.tilaTila->GetAnimationState().GetCurrent(0);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->AnimationName(), "parrot_idle");
  // The scroll takes some frames to arrive, so the test waits until it is within 0.001 of 3 / 7,
  // about 0.429.
  ASSERT_TRUE(harness.RunUntil([&] { return std::abs(popup.scrollRect->HorizontalNormalizedPosition() - 3.0f / 7) < 1e-3f; }, 200))
      << "scrolled to the streak";
  EXPECT_TRUE(popup.description->ActiveSelf());
}

TEST_F(ParrotPopupTest, NoStreakStandsAtTheStartAndATimedEventClosesThePopupWhenItStops) {
  ui::ParrotPopupController& popup = Open(0);
  harness.Frame();
  EXPECT_NEAR(popup.tilaTila->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition.x,
              popup.startingPosition->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition.x, 1e-3f);
  EXPECT_TRUE(popup.timerController->gameObject().ActiveSelf());
  // The flag alone tells nobody; the popup reacts to the state change raised on the next line.
  parrot->liveEventClientData.isActive = false;
  parrot->InvokeOnActivationStateChange();
  // Checks that closing has begun, not that the popup is already gone.
  EXPECT_TRUE(popup.GetPopupUIController()->IsClosing());
}

TEST_F(ParrotPopupTest, APermanentCohortHasNoTimerAndTheTutorialHoldsTheStartAnimations) {
  // Changed before Open, so the popup starts with the cohort already permanent.
  config.cohorts[0].isPermanentlyActive = true;
  prefs->ProgressionEventsData->SetIsParrotTutorialDone(false);
  ui::ParrotPopupController& popup = Open(2);
  harness.Frame();
  EXPECT_FALSE(popup.timerController->gameObject().ActiveSelf());
  // No track is set at all, so not even the idle animation runs while the tutorial is pending.
  EXPECT_EQ(popup.tilaTila->GetAnimationState().GetCurrent(0), nullptr) << "the tutorial plays them";
  EXPECT_FALSE(popup.description->ActiveSelf());
}

TEST_F(ParrotPopupTest, TheRopesParrotOpensThePopup) {
  engine::GameObject& object = engine::GameObject::Create("ParrotWithJar");
  auto& jar = object.AddComponent<ParrotWithJarController>();
  // The component was added directly and not by the container, so it needs injecting before it can
  // open anything.
  container.Inject(jar);
  jar.OpenPopup();
  EXPECT_EQ(harness.Engine().FindObjectsOfType<ui::ParrotPopupController>().size(), 1u);
  // Only the rope's object is destroyed here; the popup it opened is left to the fixture's
  // destructor.
  harness.Engine().DestroyImmediate(object);
}

}  // namespace
}  // namespace tilvane::live_events
