/*
 * Checks the fast-forward button, overlay and sound, built from the scene's own template, against
 * a step player whose task steps are empty. A tap on the button starts a run, which shows in the
 * task data and in the global time scale; the tests then stop, pause or resume the player, or
 * change the scene state, and read how the three parts answer. The fixture enters the Task state
 * before it makes the group, and puts the time scale back when a test ends. The noise tiling is
 * plain arithmetic and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/audio/MusicManager.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/kit/actions/MaterialProperties.h"

namespace tilvane::meta {
namespace {

// A step player that plays nothing: only its fast-forward runs here.
class IdleStepPlayer final : public TaskStepManager {
 protected:
  void DoTaskInitializePrep() override {}
  TaskManager* GetTaskContextManager() override { return nullptr; }
  void HandleNamePopupStep() override {}
  void HandleCatNamePopupStep() override {}
  void HandleShowTaskCardStep(const TaskStep&) override {}
  void StartTaskStepContext() override {}
  void OnTaskFinishContext() override {}
  void SetZoom(float, bool) override {}
};

// The shipped fast-forward template on a map that plays task 7, with real sounds and map music.
class FastForwardTest : public ui::UIKitFixture {
 protected:
  // The player is handed the same data and configs that the container binds, so the player and the
  // controllers work on one shared state.
  FastForwardTest() {
    // The volume 0.8 is the level the music tests expect whenever no fast-forward sound is holding
    // the music down.
    items.Music.MetaMusic = app::Sound("metaMusic", app::AudioOutputType::Music, true, 0.8f);
    // The start, loop and stop sounds have different names, so the plays of each can be counted
    // apart.
    items.uiSfx.fastForwardStart = app::Sound("click", app::AudioOutputType::UISFX);
    items.uiSfx.fastForwardLoop = app::Sound("holdItem", app::AudioOutputType::UISFX, true);
    items.uiSfx.fastForwardStop = app::Sound("giftBox", app::AudioOutputType::UISFX);
    task.number = 7;
    // Held by pointer, so a test that changes the task's number later changes what the controllers
    // see.
    data.TaskModel = &task;
    // Task 7 is not in this list, so it gets the button; a test switches to task 2 to be refused
    // it.
    configs.fastForwardDisabledTaskNumbers = {1, 2};
    player.taskData = &data;
    player.taskConfigs = &configs;
    container.Bind<TaskData>().FromInstance(data);
    container.Bind<TaskStepManager>().FromInstance(player);
    container.Bind<TaskConfigs>().FromInstance(configs);
    container.Bind<MetaGameStateManager>().FromInstance(states);
    container.Bind<app::MusicManager>().AsSingle();
    // Must come before the factory binding, which takes the fast-forward template that this call
    // fills in.
    RegisterMetaSceneTemplates(prefabs);
    container.BindFactory<FastForwardController::Factory>().FromComponentInNewTemplate(prefabs.fastForward);
    Initialize();
    music = &container.Resolve<app::MusicManager>();
    music->PlayMetaMusic();
  }
  // The group goes first, while the player, states and configs it works with still exist, and the
  // extra frame lets the destruction happen. The time scale is global, so a run left going would
  // speed up the tests that follow.
  ~FastForwardTest() override {
    if (group != nullptr && !group->gameObject().IsDestroying()) engine::Destroy(group->gameObject());
    harness.Frame();
    core::Time::SetTimeScale(1.0f);
  }

  // Enters the Task state and makes the group, as the Task state does, then lets the button grow in.
  void PlayTask() {
    Enter(MetaSceneState::Task);
    group = container.Resolve<FastForwardController::Factory>().Create();
    button = group->gameObject().GetComponentInChildren<FastForwardButtonController>(true);
    overlay = group->gameObject().GetComponentInChildren<FastForwardOverlayController>(true);
    sound = group->gameObject().GetComponentInChildren<FastForwardAudioController>(true);
    harness.RunFor(0.5);
  }
  // The state is stored before the event is raised, because listeners read the current state when
  // they are called.
  void Enter(MetaSceneState state) {
    states.SetCurrentState(state);
    states.StateChanged.Invoke();
  }
  // Tells how the button looks, which differs from whether it can be clicked while it grows or
  // shrinks. A face at scale 0.5, halfway through growing, does not count as shown yet.
  bool ButtonFaceShown() const {
    const engine::GameObject& face = button->button->gameObject();
    return face.ActiveSelf() && face.transform().LocalScale().x > 0.99f;
  }
  float MusicVolume() {
    return manager->FindCurrentAudioManagerItem(app::ItemOf(items.Music.MetaMusic))->Source().EffectiveVolume();
  }

  TaskModel task;
  TaskData data;
  TaskConfigs configs;
  IdleStepPlayer player;
  MetaGameStateManager states;
  app::MusicManager* music = nullptr;
  FastForwardController* group = nullptr;
  FastForwardButtonController* button = nullptr;
  FastForwardOverlayController* overlay = nullptr;
  FastForwardAudioController* sound = nullptr;
};

TEST_F(FastForwardTest, ATapStartsItOnceAndTheButtonComesBackOnlyAfterItStops) {
  PlayTask();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->Clickable());
  EXPECT_TRUE(ButtonFaceShown()) << "grown in on the Task state";
  EXPECT_FALSE(overlay->OverlayShown());

  button->OnClick();
  EXPECT_TRUE(data.IsInFastForward());
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), TaskStepManager::DefaultFastForwardTimeScale);
  EXPECT_FALSE(button->Clickable());
  harness.RunFor(0.5);
  EXPECT_FALSE(ButtonFaceShown()) << "shrunk away while it runs";
  EXPECT_TRUE(overlay->OverlayShown());
  EXPECT_TRUE(sound->Playing());

  // Set back by hand so that a second start would show: it would raise the scale to the
  // fast-forward value again.
  core::Time::SetTimeScale(1.0f);
  button->OnClick();
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f) << "a second tap finds nothing to press";

  player.StopFastForward();
  harness.RunFor(0.5);
  EXPECT_TRUE(button->Clickable()) << "the state rule brings it back once fast-forward stopped";
  EXPECT_FALSE(overlay->OverlayShown());
  EXPECT_FALSE(sound->Playing());
}

TEST_F(FastForwardTest, PausesHideEverythingAndResumesBringBackWhatTheRunNeeds) {
  PlayTask();
  button->OnClick();
  harness.Frame();

  player.PauseFastForward();
  harness.Frame();
  EXPECT_FALSE(overlay->OverlayShown());
  EXPECT_FALSE(sound->Playing());
  EXPECT_FALSE(button->Clickable());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.8f) << "the map music is back while paused";

  player.ResumeFastForward();
  harness.Frame();
  EXPECT_TRUE(overlay->OverlayShown());
  EXPECT_TRUE(sound->Playing());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
  EXPECT_FALSE(button->Clickable()) << "resumed while running: the button stays away";

  // Paused and resumed without a run (a popup over a task that was never fast-forwarded).
  player.StopFastForward();
  harness.RunFor(0.5);
  // The pause and the resume follow each other without a frame between them, so the button's
  // disappearance has only just begun when it is called off. The half second below is long enough
  // for a leftover shrink to finish and be noticed.
  player.PauseFastForward();
  EXPECT_FALSE(button->Clickable());
  player.ResumeFastForward();
  EXPECT_TRUE(button->Clickable());
  EXPECT_FALSE(overlay->OverlayShown());
  harness.RunFor(0.5);
  EXPECT_TRUE(ButtonFaceShown()) << "the disappearance cut short by the resume does not hide it afterwards";
}

TEST_F(FastForwardTest, ADisabledTaskNeverShowsTheButtonAndLeavingTheTaskHidesIt) {
  // Changed before the group is made, so the button meets a disabled task from the start.
  task.number = 2;
  PlayTask();
  EXPECT_FALSE(button->Clickable());
  EXPECT_FALSE(ButtonFaceShown());
  // Calls the handler directly, so the refusal has to come from the handler itself and not from a
  // button that takes no input.
  button->OnClick();
  EXPECT_FALSE(data.IsInFastForward()) << "a hidden button does nothing";

  task.number = 7;
  // The same group is judged again when the state is entered anew: 7 is not among the disabled
  // numbers 1 and 2, so the button becomes clickable.
  Enter(MetaSceneState::Task);
  EXPECT_TRUE(button->Clickable());
  Enter(MetaSceneState::Default);
  EXPECT_FALSE(button->Clickable());
  harness.RunFor(0.5);
  EXPECT_FALSE(ButtonFaceShown());
}

TEST_F(FastForwardTest, DisablingTheSoundDuringARunRestoresTheMusic) {
  PlayTask();
  button->OnClick();
  EXPECT_EQ(Plays("click"), 1u);
  EXPECT_TRUE(IsPlaying(*app::ItemOf(items.uiSfx.fastForwardLoop)));
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);

  // The run itself goes on; only the sound is switched off. It has to give the music its volume
  // back, since otherwise the map would stay silent until the run ended.
  sound->SetEnabled(false);
  harness.Frame();
  EXPECT_FALSE(sound->Playing());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
  EXPECT_EQ(Plays("giftBox"), 1u) << "the stop sound";

  sound->SetEnabled(true);
  harness.Frame();
  EXPECT_TRUE(sound->Playing()) << "enabled again while the run goes on";
}

TEST_F(FastForwardTest, TheOverlayFlickersWithinItsRangesEveryFrame) {
  PlayTask();
  button->OnClick();
  auto* material = overlay->overlayImage->gameObject().GetComponent<ui::GameActions::MaterialProperties>();
  ASSERT_NE(material, nullptr);
  int litRows = 0;
  constexpr int Frames = 200;
  for (int frame = 0; frame < Frames; ++frame) {
    harness.Frame();
    ASSERT_EQ(overlay->WhiteLines().size(), 16u);
    for (std::uint8_t row : overlay->WhiteLines()) {
      // Zero is an unlit row, so it is left out of both the count and the range check.
      if (row == 0) continue;
      ++litRows;
      // On a scale of 255 a quarter is 63.75 and a half is 127.5, so the bounds 63 and 128 leave
      // room for rounding either way.
      EXPECT_GE(row, 63) << "a lit row is at least a quarter grey";
      EXPECT_LE(row, 128);
    }
    const engine::Color alphas = material->GetColor(FastForwardOverlayController::AlphasProperty);
    EXPECT_GE(alphas.r, 0.15f - 1e-6f);
    EXPECT_LE(alphas.r, 0.2f + 1e-6f);
    // Coupled: both alphas sit at the same point of their ranges.
    EXPECT_NEAR((alphas.r - 0.15f) / 0.05f, (alphas.g - 0.25f) / 0.1f, 1e-3f);
  }
  // Over 200 frames of 16 rows, 3200 in all, about 320 should be lit. The tolerance accepts
  // roughly 224 to 416, since the rows vary from frame to frame. The cast keeps the division from
  // being cut to a whole number.
  EXPECT_NEAR(litRows / static_cast<double>(16 * Frames), 0.1, 0.03) << "about one row in ten is lit";
}

TEST(FastForwardNoiseTest, TheNoiseKeepsItsTilingAlongTheShortSide) {
  struct Case {
    float width, height, across, down;
  };
  // The short side keeps 4 tiles and the long side grows with the aspect ratio. For 1080 by 1920
  // the ratio is 0.5625 and 4 / 0.5625 gives 7.111 down; for 1920 by 1080 it is 1.778 and 4 *
  // 1.778 gives 7.111 across.
  for (const Case& c : {Case{1080, 1920, 4.0f, 7.111f}, Case{1920, 1080, 7.111f, 4.0f}, Case{1000, 1000, 4.0f, 4.0f}}) {
    const engine::Vector2 tiling = FastForwardOverlayController::NoiseTiling(c.width / c.height, 4.0f);
    EXPECT_NEAR(tiling.x, c.across, 1e-3f) << c.width << "x" << c.height;
    EXPECT_NEAR(tiling.y, c.down, 1e-3f) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace tilvane::meta
