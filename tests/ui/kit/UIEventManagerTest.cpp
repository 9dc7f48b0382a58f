/*
 * Drives the event hub with taps, key presses, queued pointer events and simulated frames, then
 * checks what a player would notice: taps dropped or run, overlays shown or gone, group volumes, a
 * counting number. Each test calls Initialize itself, so it can first change a saved switch or an
 * animation record. The harness moves time forward, and waits are set slightly above or below a
 * duration so that a check falls clearly on one side of it. Sounds and overlays are counted rather
 * than mocked, through helpers shared with the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UIKitFixture.h"
#include "app/config/DesignConfigs.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/SettingsData.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/LoadingController.h"
#include "ui/kit/PointerEventHandler.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::ui {
namespace {

class UIEventManagerTest : public UIKitFixture {
 protected:
  // A button on a canvas of its own, `x` pixels from the centre.
  gui::Button& MakeButton(const char* name, float x) {
    // The batch object lives until the method returns, so it spans the canvas, the button and all
    // their components.
    engine::Engine::ActivationBatch batch(harness.Engine());
    engine::GameObject& canvas = engine::GameObject::Create(std::string(name) + "Canvas");
    canvas.AddComponent<gui::RectTransform>();
    canvas.AddComponent<gui::Canvas>();
    canvas.AddComponent<gui::CanvasScaler>();
    engine::GameObject& go = engine::GameObject::Create(name, &canvas.transform());
    auto& rect = go.AddComponent<gui::RectTransform>();
    // At 200 wide, buttons placed at -300 and 300 cover -400 to -200 and 200 to 400. They never
    // overlap, so a tap on one cannot land on the other.
    rect.sizeDelta = {200, 120};
    rect.anchoredPosition = {x, 0};
    go.AddComponent<gui::Image>();
    return go.AddComponent<gui::Button>();
  }
  gui::ClickResult Tap(gui::Button& button) { return gui::Click(button.gameObject()); }
  std::size_t Overlays() { return Open<LoadingController>().size(); }

  // Returns a snapshot by value, so a test can hold the volumes from before a change and compare
  // them later. A parameter the mixer does not expose fails the expectation by name.
  std::map<std::string, float> Volumes() {
    std::map<std::string, float> volumes;
    for (const char* parameter :
         {"MusicVolume", "VoiceVolume", "SFXVolume", "CoreSFXVolume", "MetaSFXVolume", "MiniGameSFXVolume"}) {
      float value = 0;
      EXPECT_TRUE(manager->Mixer().GetFloat(parameter, value)) << parameter;
      volumes[parameter] = value;
    }
    return volumes;
  }
  const app::DesignConfigs& Design() {
    return container.Resolve<server::ConfigsManager>().GetConfigOfType<app::DesignConfigs>();
  }
};

TEST_F(UIEventManagerTest, OneTapClosesTheGateOfEveryWiredButtonForHalfASecond) {
  Initialize();
  gui::Button& first = MakeButton("First", -300);
  gui::Button& second = MakeButton("Second", 300);
  std::vector<std::string> ran;
  // 99 is a value no check expects, so reading 0 later proves that the callback ran and looked at
  // the count.
  std::size_t clicksDuringCallback = 99;
  events->SetButtonListener(&first, [&] {
    ran.push_back("first");
    clicksDuringCallback = Plays("click");
  });
  events->SetButtonListener(&second, [&] { ran.push_back("second"); });

  ASSERT_EQ(Tap(first), gui::ClickResult::Clicked);
  EXPECT_EQ(clicksDuringCallback, 0u) << "the callback runs before the click sound";
  EXPECT_EQ(Plays("click"), 1u);
  // Only the tapped button turns non-interactable. The gate itself is shared, which is why the
  // second button still reports Clicked below while its listener stays silent.
  EXPECT_FALSE(first.interactable);
  harness.RunFor(0.3);
  EXPECT_EQ(Tap(second), gui::ClickResult::Clicked) << "the other button looks live";
  EXPECT_EQ(ran, (std::vector<std::string>{"first"})) << "but the shared gate drops its tap";
  EXPECT_EQ(Plays("click"), 1u) << "a dropped tap makes no sound";

  // 0.3 + 0.21 = 0.51 seconds since the first tap, just past the half second of the block.
  harness.RunFor(0.21);
  EXPECT_TRUE(first.interactable);
  ASSERT_EQ(Tap(second), gui::ClickResult::Clicked);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Plays("click"), 2u);
}

TEST_F(UIEventManagerTest, AButtonDestroyedDuringItsBlockIsLeftAloneAndTheGateStillOpens) {
  Initialize();
  gui::Button& doomed = MakeButton("Doomed", 0);
  int runs = 0;
  events->SetButtonListener(&doomed, [&] { ++runs; });
  events->SetButtonListener(nullptr, [&] { ++runs; });  // nothing to wire
  ASSERT_EQ(Tap(doomed), gui::ClickResult::Clicked);
  // The parent is the button's own canvas, so the button goes with it while its block is still
  // running. Ending the block must then not touch the button.
  engine::Destroy(doomed.gameObject().transform().Parent()->gameObject());
  harness.Frame();
  // One frame after the destruction the gate is still closed: losing the button does not open it
  // early.
  EXPECT_TRUE(events->IsButtonGateClosed());
  harness.RunFor(0.5);
  EXPECT_FALSE(events->IsButtonGateClosed());
  EXPECT_EQ(runs, 1);
}

TEST_F(UIEventManagerTest, BackKeyRunsTheSingleBackAction) {
  Initialize();
  int backs = 0, firstBacks = 0;
  events->SetBackAction([&] { ++firstBacks; });
  events->SetBackAction([&] { ++backs; });
  events->StartLoading();
  PressBack();
  EXPECT_EQ(backs, 1) << "the overlay does not block it";
  EXPECT_EQ(firstBacks, 0) << "the slot holds one action";
  // After the reset the slot is empty, and a Back press must pass without running the old action.
  events->ResetBackAction();
  PressBack();
  EXPECT_EQ(backs, 1);
}

TEST_F(UIEventManagerTest, EveryNewTouchOfTheScreenIsAnnouncedOnce) {
  Initialize();
  int downs = 0;
  events->OnPointerDown.Add([&] { ++downs; });
  auto& input = harness.Engine().Input();
  input.QueuePointer(engine::PointerPhase::Down, {10, 10}, 0);
  harness.Frame();
  EXPECT_EQ(downs, 0) << "no pointer handler, no announcement: the hub itself does not watch the pointer";

  // Resolving the handler brings it to life; the press before this went unannounced. The release
  // that follows ends that press, so the next Down counts as a new touch.
  container.Resolve<PointerEventHandler>();
  input.QueuePointer(engine::PointerPhase::Up, {10, 10}, 0);
  harness.Frame();
  input.QueuePointer(engine::PointerPhase::Down, {10, 10}, 0);
  harness.Frame();
  harness.Frame();  // held: not a new touch
  input.QueuePointer(engine::PointerPhase::Up, {10, 10}, 0);
  harness.Frame();
  EXPECT_EQ(downs, 1);
  input.QueuePointer(engine::PointerPhase::Down, {40, 40}, 0);
  harness.Frame();
  EXPECT_EQ(downs, 2);
}

TEST_F(UIEventManagerTest, LoadingCallsAreNotCountedAndAForcedOverlayNeedsAForcedFinish) {
  Initialize();
  events->FinishLoading(false);  // nothing to hide
  events->StartLoading();
  // Two starts followed by one finish leave no overlay, which shows that calls are not paired up.
  events->StartLoading();
  harness.Frame();
  EXPECT_EQ(Overlays(), 1u);
  events->FinishLoading(false);
  harness.Frame();
  EXPECT_EQ(Overlays(), 0u);
  EXPECT_FALSE(events->IsLoading());

  events->StartLoading();
  events->StartLoading(false, false, 0, /*isForceLoading=*/true);  // a later call may still force it
  // An unforced finish is ignored once any start has forced the overlay, even though the first
  // start was plain.
  events->FinishLoading(false);
  harness.RunFor(uiConfig.waitingPopupTimeout + 1.0);
  EXPECT_EQ(Overlays(), 1u) << "a forced overlay survives its own time-out";
  EXPECT_TRUE(events->IsForceLoading());
  events->FinishLoading(true);
  harness.Frame();
  EXPECT_EQ(Overlays(), 0u);
  EXPECT_FALSE(events->IsForceLoading());
}

TEST_F(UIEventManagerTest, AMatchMakingStartOverAPlainOverlayKeepsThePlainOneAndItsTimer) {
  Initialize();
  events->StartLoading();
  LoadingController* plain = events->Loading();
  ASSERT_NE(plain, nullptr);
  harness.RunFor(5.0);
  // Asks for a match-making overlay with a 60 second time-out while a plain one is open. The
  // request changes neither the overlay's kind nor its time-out.
  events->StartLoading(false, true, 60.0f, false, /*isForMatchMake=*/true);
  EXPECT_EQ(events->Loading(), plain);
  EXPECT_FALSE(events->IsMatchMakeLoading());
  EXPECT_FLOAT_EQ(plain->WaitPopupTimeOut(), uiConfig.waitingPopupTimeout);
  // Together with the 5 seconds already run, this reaches the configured time-out plus 0.1
  // seconds, counted from the first start. A timer restarted by the second call would still be
  // running.
  harness.RunFor(uiConfig.waitingPopupTimeout - 5.0 + 0.1);
  EXPECT_EQ(Overlays(), 0u) << "the first overlay's timer ran on";

  events->StartLoading(false, true, 60.0f, false, true);
  EXPECT_TRUE(events->IsMatchMakeLoading());
  // With no overlay open, the same call now succeeds, and the object's name shows which template
  // it was made from.
  EXPECT_EQ(events->Loading()->gameObject().Name(), "MatchMakeLoading(Clone)");
}

TEST_F(UIEventManagerTest, TimeOutTellsThePlayerUnlessTheOverlayWaitedForAnAdvert) {
  Initialize();
  // The explicit 3 seconds replace the configured time-out, so 3.1 seconds are enough to end this
  // overlay. An advert overlay goes without a popup.
  events->StartLoading(/*isForAd=*/true, true, 3.0f);
  harness.RunFor(3.1);
  EXPECT_EQ(Overlays(), 0u);
  EXPECT_TRUE(Open<ErrorPopupController>().empty());

  events->StartLoading();
  harness.RunFor(uiConfig.waitingPopupTimeout + 0.1);
  EXPECT_EQ(Overlays(), 0u);
  const auto popups = Open<ErrorPopupController>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(UIMessageText::KeyOf(popups[0]->Content()), "waitingGeneralPopupTimeout");
  popups[0]->ClosePopup();
  harness.RunFor(1.0);
  EXPECT_TRUE(Open<ErrorPopupController>().empty());
  EXPECT_EQ(Overlays(), 0u) << "its close changes nothing else";
}

TEST_F(UIEventManagerTest, SwitchesSilenceTheirOwnGroupsAndRestoreTheDesignVolumes) {
  storage::SettingsData& settings = *prefs->SettingsData;
  // Saved before Initialize, so the hub has to apply a stored switch at its start and not merely
  // react to a change.
  settings.SetIsMusicOn(false);
  Initialize();
  harness.RunFor(1.0);
  EXPECT_FLOAT_EQ(Volumes()["MusicVolume"], UIEventManager::MutedVolume) << "the saved switch applies at once";
  EXPECT_FLOAT_EQ(Volumes()["SFXVolume"], Design().SFXMaxVolume);

  // Music is already muted in this snapshot, so the later comparison shows that the sound switch
  // neither mutes nor restores it.
  const auto before = Volumes();
  settings.SetIsSoundOn(false);
  harness.RunFor(1.0);
  auto after = Volumes();
  for (const char* group : {"SFXVolume", "CoreSFXVolume", "MetaSFXVolume", "MiniGameSFXVolume"})
    EXPECT_FLOAT_EQ(after[group], UIEventManager::MutedVolume) << group;
  EXPECT_FLOAT_EQ(after["VoiceVolume"], before.at("VoiceVolume")) << "Voice is no sound effect";
  EXPECT_FLOAT_EQ(after["MusicVolume"], before.at("MusicVolume"));

  settings.SetIsSoundOn(true);
  settings.SetIsMusicOn(true);
  // Each group must return to its own design maximum, not to one common volume.
  harness.RunFor(1.0);
  after = Volumes();
  EXPECT_FLOAT_EQ(after["MusicVolume"], Design().MusicMaxVolume);
  EXPECT_FLOAT_EQ(after["SFXVolume"], Design().SFXMaxVolume);
  EXPECT_FLOAT_EQ(after["CoreSFXVolume"], Design().coreSfxMaxVolume);
  EXPECT_FLOAT_EQ(after["MetaSFXVolume"], Design().metaSfxMaxVolume);
  EXPECT_FLOAT_EQ(after["MiniGameSFXVolume"], Design().miniGameSfxMaxVolume);
  EXPECT_FLOAT_EQ(after["VoiceVolume"], before.at("VoiceVolume"));
}

TEST_F(UIEventManagerTest, CountingAnUnchangedNumberStillTakesTheWholeDurationAndShakes) {
  // Two visible shakes of 8 %, whatever the shipped counter timing is.
  animations.textNumberAnimation = {.Duration = 0.8f, .Delay = 0.08f, .Degree = 2.0f, .Easing = board::Ease::OutQuad};
  Initialize();
  gui::Button& holder = MakeButton("Counter", 0);
  auto& text = holder.gameObject().AddComponent<gui::Text>();
  engine::Transform& other = MakeButton("Other", 300).transform();
  int completed = 0;
  float largest = 0;
  events->UpdateTextNumber(text, 7, 7, {&other}, [&] { ++completed; });
  const float duration = animations.textNumberAnimation.Duration;
  const double start = core::Time::CurrentTime();
  // The condition runs repeatedly while time advances, so it also records the peak scale, which a
  // single check at the end would miss. It stops at about 0.8 - 0.1 = 0.7 seconds, before
  // completion is due.
  harness.RunUntil([&] {
    largest = std::max(largest, other.LocalScale().x);
    return core::Time::CurrentTime() - start > duration - 0.1;
  });
  EXPECT_EQ(completed, 0);
  EXPECT_GT(largest, 1.0f) << "the listed transforms shake too";
  // About 0.7 + 0.2 = 0.9 seconds have now passed, beyond the 0.8 of the animation. The text must
  // be back at its normal scale, and the further second proves that completion fires once.
  harness.RunFor(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(text.GetText(), "7");
  EXPECT_NEAR(text.transform().LocalScale().x, 1.0f, 1e-4f);
  harness.RunFor(1.0);
  EXPECT_EQ(completed, 1);

  // An empty transform list and a null callback are both valid.
  events->UpdateTextNumber(text, 0, 250, {}, nullptr);
  harness.RunFor(duration + 0.1);
  EXPECT_EQ(text.GetText(), "250");
}

}  // namespace
}  // namespace tilvane::ui
