/*
 * Checks how actions start, wait, replace one another and stop, using small test actions driven by
 * simulated frames. An action's Act runs at once up to its first Yield, then resumes frame by
 * frame; Yield is also where a run ends if it has been replaced or stopped, if its action is
 * destroyed or if the scene has changed. Such a run completes without a fault but skips the rest
 * of its body, which the counters reveal. Sets, sequences, forwards and loops are then checked as
 * ways of running other actions.
 */
#include "ui/kit/actions/GameAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"
#include "ui/kit/actions/DelayAction.h"
#include "ui/kit/actions/ForwardAction.h"
#include "ui/kit/actions/GameActionSequence.h"
#include "ui/kit/actions/GameActionSet.h"
#include "ui/kit/actions/LoopActor.h"
#include "ui/kit/actions/PlayAudioAction.h"
#include "ui/kit/actions/StopGameActionAction.h"

namespace tilvane::ui::GameActions {
namespace {

// Steps once per frame for `Frames` frames, then marks its work done; counts the steps it took.
template <int Kind>
class StepAction : public GameAction {
 public:
  using GameAction::Act;
  int Frames = 3;
  // Raised before each Yield, so it includes the step after which a run is ended.
  int steps = 0;
  int finished = 0;

 protected:
  // Declaring this overload hides the base class's Act() without arguments, which the tests call;
  // the using-declaration above makes it visible again.
  async::Task<> Act(ActParameters parameters) override {
    for (int i = 0; i < Frames; ++i) {
      ++steps;
      co_await parameters.Yield();
    }
    // Reached only when every Yield has returned, so an ended run leaves it unchanged.
    ++finished;
  }
};

// Waits `Seconds` of game time, then records when it finished.
class TimedAction : public GameAction {
 public:
  using GameAction::Act;
  double Seconds = 1.0;
  // Negative until the action finishes, as zero could be a real game time; the tests read a value
  // below 0 as still running or never run.
  double finishedAt = -1.0;

 protected:
  async::Task<> Act(ActParameters parameters) override {
    // The clock moves in whole frames, so the action ends on the first frame at or past Seconds.
    // With Seconds at 0 the loop is skipped and the run completes without a Yield.
    const double start = core::Time::CurrentTime();
    while (core::Time::CurrentTime() - start < Seconds) co_await parameters.Yield();
    finishedAt = core::Time::CurrentTime();
  }
};

class GameActionTest : public tilvane::testing::HarnessTest {
 protected:
  // Sets and sequences take their actions from child objects, so a test action has to sit on a
  // child and not on the parent itself.
  static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    auto& child = engine::GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    return child;
  }
  template <class T>
  static T& Timed(engine::GameObject& parent, const char* name, double seconds) {
    auto& action = Child(parent, name).AddComponent<T>();
    action.Seconds = seconds;
    return action;
  }
};

TEST_F(GameActionTest, StoppingASetEndsItAtItsFirstFinishedChildWhileTheOthersRunOn) {
  auto& root = engine::GameObject::Create("Set");
  auto& set = root.AddComponent<GameActionSet>();
  auto& shortChild = Timed<TimedAction>(root, "Short", 1.0);
  auto& longChild = Timed<TimedAction>(root, "Long", 2.0);

  async::Task<> run = set.Act();
  harness.RunFor(0.5);
  // Stopping does not end the set on the spot: called at 0.5 s, it lets the set run until the
  // short child finishes at 1 s.
  set.StopActing();
  harness.RunUntil([&] { return run.IsCompleted(); }, 200);

  EXPECT_TRUE(run.IsCompletedSuccessfully());
  // The set notices the finished child on the following frame, hence the added frame.
  EXPECT_NEAR(core::Time::CurrentTime(), shortChild.finishedAt + tilvane::testing::Harness::kFrame, 0.05) << "ended with the 1 s child";
  EXPECT_LT(longChild.finishedAt, 0.0) << "the 2 s child is still running";
  harness.RunFor(1.2);
  // This is an absolute game time; it matches the child's 2 s because the set was started with the
  // clock at zero.
  EXPECT_NEAR(longChild.finishedAt, 2.0, 0.05) << "the 2 s child ran to its own end";
}

TEST_F(GameActionTest, AnUnstoppedSetEndsWithItsLongestChild) {
  auto& root = engine::GameObject::Create("Set");
  auto& set = root.AddComponent<GameActionSet>();
  // The longest child is in the middle, so a set that waited only for its first or last child
  // would end too early.
  for (double seconds : {1.0, 3.0, 2.0}) Timed<TimedAction>(root, "Child", seconds);
  root.AddComponent<TimedAction>().Seconds = 10.0;  // on the set's own object: not one of its children

  async::Task<> run = set.Act();
  harness.RunFor(2.9);
  EXPECT_FALSE(run.IsCompleted());
  harness.RunFor(0.2);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(GameActionTest, StoppingASequenceEndsItAfterItsCurrentChildNotTheChild) {
  auto& root = engine::GameObject::Create("Sequence");
  auto& sequence = root.AddComponent<GameActionSequence>();
  auto& first = Timed<TimedAction>(root, "First", 1.0);
  auto& second = Timed<TimedAction>(root, "Second", 1.0);

  async::Task<> run = sequence.Act();
  harness.RunFor(0.5);
  sequence.StopActing();
  // Brings the total to 2.5 s, enough for both 1 s children in turn, so an unfinished second child
  // means it was not started.
  harness.RunFor(2.0);

  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_GT(first.finishedAt, 0.0);
  EXPECT_LT(second.finishedAt, 0.0) << "the sequence did not go on to its next child";
}

TEST_F(GameActionTest, RunsOfOneTypeOnOneObjectSupersedeEachOtherAndOtherTypesRunOn) {
  auto& view = engine::GameObject::Create("View");
  // Kind does not change what a step does; it makes StepAction<0> and StepAction<1> separate
  // types, and runs replace each other by object and type.
  auto& first = view.AddComponent<StepAction<0>>();
  auto& sameType = view.AddComponent<StepAction<0>>();
  auto& otherType = view.AddComponent<StepAction<1>>();

  async::Task<> firstRun = first.Act();
  async::Task<> otherRun = otherType.Act();
  harness.RunFrames(1);
  async::Task<> secondRun = sameType.Act();
  // One step was taken inside Act and one in the frame. The new run has outdated this one, but its
  // code is not interrupted; it ends at its pending Yield.
  EXPECT_EQ(first.steps, 2) << "work up to the next step still happens";
  harness.RunFrames(5);

  EXPECT_TRUE(firstRun.IsCompletedSuccessfully()) << "an outdated run ends quietly";
  EXPECT_EQ(first.finished, 0);
  EXPECT_EQ(sameType.finished, 1);
  EXPECT_EQ(otherType.finished, 1) << "another action type on the same object keeps its own token";

  // Acting twice on one action: only the second run does its work.
  async::Task<> again = otherType.Act();
  // Starts before any frame has run, so the run above has taken its first step but cannot finish.
  async::Task<> latest = otherType.Act();
  harness.RunFrames(5);
  // One finish is from the earlier run and one from the latest; 3 would mean that the replaced run
  // had finished too.
  EXPECT_EQ(otherType.finished, 2);
}

TEST_F(GameActionTest, ARunEndsAtItsNextStepAfterTheSceneChanges) {
  harness.Engine().Scenes().RegisterScene("Map", [](engine::Scene&) {});
  auto& view = engine::GameObject::Create("Persistent view");
  // Keeps the object through the scene change, so that the change itself, and not the object's
  // destruction, ends the run.
  harness.Engine().DontDestroyOnLoad(view);
  auto& action = view.AddComponent<StepAction<0>>();
  action.Frames = 100;

  async::Task<> run = action.Act();
  harness.RunFrames(2);
  harness.Engine().Scenes().LoadScene("Map");
  harness.RunFrames(3);

  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(action.finished, 0);
  // An unbroken run would have taken 6 steps: one in Act and one in each of the 5 frames.
  EXPECT_LT(action.steps, 6);
}

TEST_F(GameActionTest, ARunOfADestroyedActionEndsAtItsNextStep) {
  auto& view = engine::GameObject::Create("View");
  auto& action = view.AddComponent<StepAction<0>>();
  action.Frames = 100;
  async::Task<> run = action.Act();
  harness.Engine().Destroy(view);
  harness.RunFrames(2);
  // Only the task is read from here on, since the action's object has been destroyed.
  EXPECT_TRUE(run.IsCompletedSuccessfully()) << "ended without touching the destroyed action";
}

TEST_F(GameActionTest, AZeroDelayCompletesWithoutAFrame) {
  auto& delay = engine::GameObject::Create("Delay").AddComponent<DelayAction>();
  delay.Duration = 0.0f;
  async::Task<> run = delay.Act();
  // Checked before any frame runs, so the delay must finish inside Act instead of waiting for a
  // Yield.
  EXPECT_TRUE(run.IsCompletedSuccessfully());

  delay.Duration = 0.25f;
  async::Task<> timed = delay.Act();
  harness.RunFor(0.2);
  EXPECT_FALSE(timed.IsCompleted());
  harness.RunFor(0.1);
  EXPECT_TRUE(timed.IsCompletedSuccessfully());
}

TEST_F(GameActionTest, AnInactiveActionCompletesAtOnce) {
  auto& view = engine::GameObject::Create("Hidden");
  auto& action = view.AddComponent<StepAction<0>>();
  view.SetActive(false);
  async::Task<> run = action.Act();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  // The first step would be counted inside Act, so 0 shows that the body was not entered at all.
  EXPECT_EQ(action.steps, 0);
}

TEST_F(GameActionTest, AForwardWithoutAnActionFaultsOnlyItsOwnRun) {
  auto& root = engine::GameObject::Create("Set");
  auto& set = root.AddComponent<GameActionSetByArray>();
  auto& broken = Child(root, "Forward").AddComponent<ForwardAction>();
  auto& sibling = Child(root, "Steps").AddComponent<StepAction<0>>();
  // Only the sibling is listed. The forward action shares the parent but is run separately, so its
  // fault has no path into the set's run.
  set.Actions = {&sibling};

  async::Task<> brokenRun = broken.Act();
  async::Task<> setRun = set.Act();
  harness.RunFrames(5);
  EXPECT_TRUE(brokenRun.IsFaulted());
  // The failure is stored in the task; the call to Act itself does not throw.
  EXPECT_NE(brokenRun.Exception(), nullptr);
  EXPECT_TRUE(setRun.IsCompletedSuccessfully());

  broken.Action = &sibling;
  async::Task<> forwarded = broken.Act();
  harness.RunFrames(6);
  EXPECT_TRUE(forwarded.IsCompletedSuccessfully());
  // One finish came from the set and one through the forward.
  EXPECT_EQ(sibling.finished, 2);
}

TEST_F(GameActionTest, AStopActionOutdatesTheRunsOfItsAction) {
  auto& view = engine::GameObject::Create("View");
  auto& steps = view.AddComponent<StepAction<0>>();
  steps.Frames = 100;
  auto& stop = engine::GameObject::Create("Stop").AddComponent<StopGameActionAction>();
  stop.Action = &steps;
  async::Task<> run = steps.Act();
  async::Task<> stopRun = stop.Act();
  // The stop action is done at once, but the run it outdates ends only at its next Yield, hence
  // the frames below.
  EXPECT_TRUE(stopRun.IsCompletedSuccessfully());
  harness.RunFrames(2);
  EXPECT_TRUE(run.IsCompleted());
  EXPECT_EQ(steps.finished, 0);
}

TEST_F(GameActionTest, AudioInOrderModeCyclesThroughItsClips) {
  auto& speaker = engine::GameObject::Create("Speaker");
  speaker.AddComponent<audio::AudioSource>();
  auto& play = speaker.AddComponent<PlayAudioAction>();
  play.AudioClips = {std::make_shared<audio::AudioClip>("tap_a", 0.1f), std::make_shared<audio::AudioClip>("tap_b", 0.1f)};
  play.PlayRandomAudioClip = false;
  // The index moves on before a clip is played: from 1 it wraps to (1 + 1) % 2 = 0, so the first
  // clip heard is tap_a.
  play.CurrentIndex = 1;
  auto& recorder = audio::AudioOutput::Recorder();
  // The recorder is reached through a static call and can hold earlier events, which would spoil
  // the list compared below.
  recorder.Clear();

  std::vector<int> indices;
  for (int i = 0; i < 3; ++i) {
    async::Task<> run = play.Act();
    // Act does not wait for the 0.1 s clip to end; no frame has run here.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    indices.push_back(play.CurrentIndex);
  }
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 0}));
  std::vector<std::string> played;
  for (const auto& event : recorder.Events())
    if (event.type == audio::AudioEventType::PlayOneShot) played.push_back(event.clip);
  EXPECT_EQ(played, (std::vector<std::string>{"tap_a", "tap_b", "tap_a"}));
}

TEST_F(GameActionTest, AudioWithoutASoundSourceWarnsAndCompletes) {
  core::LogCapture log;
  auto& play = engine::GameObject::Create("Mute").AddComponent<PlayAudioAction>();
  async::Task<> run = play.Act();
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_TRUE(log.Contains("No AudioSource."));
}

TEST_F(GameActionTest, ALoopActorRestartsItsActionWhenItEnds) {
  auto& view = engine::GameObject::Create("Loop");
  auto& action = view.AddComponent<StepAction<0>>();
  action.Frames = 1;
  view.AddComponent<LoopActor>();
  // Nothing calls Act here: the loop actor starts the action itself. Asking for 3 finishes in 7
  // frames leaves room for a frame between runs.
  harness.RunFrames(7);
  EXPECT_GE(action.finished, 3);
}

}  // namespace
}  // namespace tilvane::ui::GameActions
