#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"

namespace tilvane::tween::testing {
namespace {

using TweenTest = TweenFixture;

// Two frames of 0.25 s reach half of each tween, and two more reach the end. The halfway checks
// test the interpolation of each type, the last ones that the end value itself is stored.
TEST_F(TweenTest, ValueTypesReachTheirEndExactly) {
  float f = 1.0f;
  double d = -2.0;
  int i = 0;
  Vec3 v{1, 2, 3};
  Color c{1, 1, 1, 1};
  To<float>([&] { return f; }, [&](float x) { f = x; }, 0.1f, 1.0f).SetEase(Ease::OutQuad);
  To<double>([&] { return d; }, [&](double x) { d = x; }, 2.0, 1.0f).SetEase(Ease::Linear);
  To<int>([&] { return i; }, [&](int x) { i = x; }, 7, 1.0f).SetEase(Ease::Linear);
  To<Vec3>([&] { return v; }, [&](Vec3 x) { v = x; }, Vec3{3, 2, 1}, 1.0f).SetEase(Ease::Linear);
  To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color{0, 0, 0, 0}, 1.0f).SetEase(Ease::Linear);

  Frames(2, 0.25f);
  // OutQuad at t = 0.5 gives 1 - 0.5 * 0.5 = 0.75, so f has covered 0.75 of the 0.9 between 1 and
  // 0.1 and stands at 0.325.
  EXPECT_FLOAT_EQ(f, 1.0f - 0.9f * 0.75f);
  EXPECT_DOUBLE_EQ(d, 0.0);
  EXPECT_EQ(i, 4);  // 3.5 rounds to the nearest
  EXPECT_EQ(v, (Vec3{2, 2, 2}));
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

  Frames(2, 0.25f);
  EXPECT_EQ(f, 0.1f);  // exact: in floats 1 + (0.1 - 1) is not 0.1
  EXPECT_EQ(d, 2.0);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(v, (Vec3{3, 2, 1}));
  EXPECT_EQ(c, (Color{0, 0, 0, 0}));
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

// The start value is read when the delay is over, not when the tween is made. The tween therefore
// runs from 2 to 10 and shows 6 at its middle; from 0 it would show 5.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  float value = 0.0f;
  int starts = 0;
  Tween tween = FloatTo(value, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
  Frame(0.25f);
  value = 2.0f;  // moved by someone else while the tween waits
  Frame(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(value, 2.0f);
  // Elapsed leaves the delay out: 0.5 s have passed, yet the tween itself is at 0.
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(value, 6.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(starts, 1);
}

// Two loops of 0.5 s take four frames. Frames 2 and 4 end a loop, so a step follows their update,
// and the fourth adds complete and then kill. The last two of the six frames must add nothing.
TEST_F(TweenTest, CallbacksRunInOrderAndCompletionOnce) {
  float value = 0.0f;
  std::vector<std::string> calls;
  FloatTo(value, 1.0f, 0.5f)
      .SetLoops(2)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnStepComplete([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  Frames(6, 0.25f);
  const std::vector<std::string> expected = {"start", "update", "update", "step",     "update",
                                             "update", "step",  "complete", "kill"};
  EXPECT_EQ(calls, expected);
}

// Plays each loop type in quarter steps and compares the value after each one. A frame that lands
// on a loop's end shows that end, so Restart gives 10 at 1 s rather than 0. Incremental starts the
// second loop where the first ended and goes from 10 to 20.
TEST_F(TweenTest, LoopValuesAtTheBoundaries) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> valuesEveryQuarter;  // after each 0.25 s frame; the boundary shows the loop's end
  };
  const std::vector<Case> cases = {
      {LoopType::Restart, 3, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10}},
      {LoopType::Yoyo, 2, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}},
      {LoopType::Incremental, 2, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Starts each case with an empty manager, since the callbacks refer to counters that live for
    // one pass of this loop.
    TweenManager::Instance().Reset();
    float value = 0.0f;
    int steps = 0, completes = 0;
    Tween tween = FloatTo(value, 10.0f, 1.0f)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
    for (std::size_t frame = 0; frame < c.valuesEveryQuarter.size(); ++frame) {
      Frame(0.25f);
      ASSERT_FLOAT_EQ(value, c.valuesEveryQuarter[frame]) << "frame " << frame;
      // Whole division counts finished loops: frame 3 gives 4 / 4 = 1, and frame 6 gives 7 / 4 =
      // 1.
      EXPECT_EQ(steps, static_cast<int>((frame + 1) / 4));
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(value, c.valuesEveryQuarter.back());
    EXPECT_EQ(completes, 1);
  }
}

// An endless tween reports an infinite length and does not complete by itself, though its steps
// are still counted.
TEST_F(TweenTest, EndlessLoopKeepsRunningUntilCompleted) {
  float value = 0.0f;
  int steps = 0, completes = 0;
  Tween tween = FloatTo(value, 10.0f, 1.0f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { ++completes; });
  EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
  Frames(1001, 0.1f);  // 100.1 s: just into a forward loop
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(steps, 100);
  // Loop 100, counted from 0, is even and so runs forwards; 0.1 s into it the value is 1. The
  // tolerance allows for the rounding that 1001 additions of 0.1f build up.
  EXPECT_NEAR(value, 1.0f, 1e-3f);
  EXPECT_EQ(completes, 0);
  // Completing an endless tween ends the loop in progress.
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tween.IsActive());
}

// Both tweens are made before the scale changes, so the scale has to be applied frame by frame.
// SetUpdate(true) puts a tween on the unscaled clock.
TEST_F(TweenTest, UnscaledTweenIgnoresTheTimeScale) {
  float scaled = 0.0f, unscaled = 0.0f;
  FloatTo(scaled, 10.0f, 1.0f);
  FloatTo(unscaled, 10.0f, 1.0f).SetUpdate(true);
  core::Time::SetTimeScale(0.0f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 5.0f);
  core::Time::SetTimeScale(2.0f);
  // At scale 2 this frame is worth 0.5 s to the scaled tween, which goes from 0 to 5, and 0.25 s
  // to the other, which goes from 5 to 7.5.
  Frame(0.25f);
  EXPECT_FLOAT_EQ(scaled, 5.0f);
  EXPECT_FLOAT_EQ(unscaled, 7.5f);
}

// Time spent paused does not count: four frames while paused change nothing, and after Play the
// tween goes on from 5 to 7.5.
TEST_F(TweenTest, PauseRewindAndRestart) {
  float value = 0.0f;
  int completes = 0;
  Tween tween = FloatTo(value, 10.0f, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completes; });
  Frames(4, 0.25f);  // 0.5 s delay, then half a second
  EXPECT_FLOAT_EQ(value, 5.0f);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  tween.Play();
  Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);

  tween.Rewind();  // back to the start value, paused
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FALSE(tween.IsPlaying());
  Frame(0.25f);
  EXPECT_FLOAT_EQ(value, 0.0f);

  tween.Restart();  // plays again, delay included
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  // The first run was rewound at 7.5, before its end, so the restarted run gives the one
  // completion.
  EXPECT_EQ(completes, 1);
}

// From swaps the direction: a goes from the given 1 to its present 5. From(true) adds the given
// value to the present one, so b goes from 5 + 2 = 7 back to 5. SetRelative adds it to the end
// instead, so c goes from 5 to 7.
TEST_F(TweenTest, FromAndRelative) {
  float a = 5.0f, b = 5.0f, c = 5.0f;
  FloatTo(a, 1.0f, 1.0f).From();
  FloatTo(b, 2.0f, 1.0f).From(true);
  FloatTo(c, 2.0f, 1.0f).SetRelative();
  // A from-tween shows its start at once, before any frame.
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 7.0f);
  EXPECT_FLOAT_EQ(c, 5.0f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(a, 3.0f);
  EXPECT_FLOAT_EQ(b, 6.0f);
  EXPECT_FLOAT_EQ(c, 6.0f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(a, 5.0f);
  EXPECT_FLOAT_EQ(b, 5.0f);
  EXPECT_FLOAT_EQ(c, 7.0f);
}

// At 0.25 s the curve is midway between its keys 0 and 1, giving 0.5 and a value of 5. The
// function gives floor(1) / 4 = 0.25, a value of 2.5.
TEST_F(TweenTest, CurveAndFunctionEases) {
  float bump = 0.0f, stepped = 0.0f;
  FloatTo(bump, 10.0f, 1.0f).SetEase(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
  FloatTo(stepped, 10.0f, 1.0f).SetEase([](float t) { return std::floor(t * 4.0f) / 4.0f; });
  Frame(0.25f);
  EXPECT_FLOAT_EQ(bump, 5.0f);
  EXPECT_FLOAT_EQ(stepped, 2.5f);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(bump, 10.0f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(bump, 0.0f);  // a custom curve may end where it likes
  EXPECT_FLOAT_EQ(stepped, 10.0f);
}

// Kill(true) sets the end value and runs OnComplete, then the tween is gone; Kill(false) stops it
// where it is. OnKill runs once either way.
TEST_F(TweenTest, KillWithCompletionCompletesOnceAndWithoutNever) {
  float completed = 0.0f, killed = 0.0f;
  int completedCompletes = 0, completedKills = 0, killedCompletes = 0, killedKills = 0;
  Tween a = FloatTo(completed, 10.0f, 1.0f)
                .OnComplete([&] { ++completedCompletes; })
                .OnKill([&] { ++completedKills; });
  Tween b = FloatTo(killed, 10.0f, 1.0f).OnComplete([&] { ++killedCompletes; }).OnKill([&] { ++killedKills; });
  Frame(0.25f);
  a.Kill(true);
  b.Kill(false);
  EXPECT_FLOAT_EQ(completed, 10.0f);
  EXPECT_FLOAT_EQ(killed, 2.5f);
  a.Kill(true);  // again, and through the other paths: nothing more happens
  a.Complete();
  b.Kill(true);
  b.Complete();
  Frames(8, 0.25f);
  EXPECT_EQ(completedCompletes, 1);
  EXPECT_EQ(completedKills, 1);
  EXPECT_EQ(killedCompletes, 0);
  EXPECT_EQ(killedKills, 1);
  EXPECT_FLOAT_EQ(killed, 2.5f);
  // The handle still tells the two apart after death: IsComplete stays true for a tween that
  // reached its end, and false for one that was cut off.
  EXPECT_TRUE(a.IsComplete());
  EXPECT_FALSE(b.IsComplete());
}

// The tween is still in its 5 s delay and no frame has run, so completing it has to start it first
// and then jump from 3 to 10.
TEST_F(TweenTest, KillWithCompletionBeforeTheFirstFrameStillSetsTheEnd) {
  float value = 3.0f;
  int completes = 0;
  Tween tween = FloatTo(value, 10.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completes; });
  tween.Kill(true);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completes, 1);
}

// Covers both kinds of dead handle, one that never had a tween and one whose tween was killed.
// Setters must still chain, controls must do nothing, and the queries must answer false.
TEST_F(TweenTest, DeadHandlesAreSafe) {
  Tween empty;
  float value = 0.0f;
  Tween dead = FloatTo(value, 10.0f, 1.0f);
  dead.Kill();
  int calls = 0;
  for (Tween* handle : {&empty, &dead}) {
    handle->SetEase(Ease::OutBack).SetDelay(1.0f).SetLoops(3).SetId("x").OnComplete([&] { ++calls; });
    handle->Play();
    handle->Restart();
    handle->Rewind();
    handle->Complete();
    handle->Kill(true);
    EXPECT_FALSE(handle->IsActive());
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_FALSE(handle->IsComplete());
  }
  Frames(8, 0.25f);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(value, 0.0f);
  // The id given to the dead handles was not recorded, so no tween is found under it.
  EXPECT_EQ(TweenManager::Instance().Kill("x"), 0);
}

// Stands in for a component whose memory goes away: any touch after that fails the test.
struct Watched {
  float value = 0.0f;
  // Set by the test once the target's tweens are killed. The object stays in memory, so a late
  // read or write becomes a failed check instead of undefined behaviour.
  bool destroyed = false;
  float Get() const {
    EXPECT_FALSE(destroyed) << "read after destruction";
    return value;
  }
  void Set(float v) {
    EXPECT_FALSE(destroyed) << "written after destruction";
    value = v;
  }
};

// After a kill by target, no getter or setter of that target may be called again, wherever the
// tween sits. Tweens of the other target and the sequences around the dead tween must go on.
TEST_F(TweenTest, KillingATargetKillsItsTweensEvenInsideSequences) {
  Watched gone, kept;
  auto getter = [](Watched& w) { return [&w] { return w.Get(); }; };
  auto setter = [](Watched& w) { return [&w](float v) { w.Set(v); }; };
  int kills = 0, sequenceDone = 0;
  To<float>(getter(gone), setter(gone), 10.0f, 1.0f).SetTarget(&gone).OnKill([&] { ++kills; });
  To<float>(getter(gone), setter(gone), 10.0f, 1.0f).SetTarget(&gone).SetLoops(-1);
  To<float>(getter(kept), setter(kept), 10.0f, 1.0f).SetTarget(&kept).SetEase(Ease::Linear);
  // Two levels down in sequences.
  Sequence inner = NewSequence().Append(To<float>(getter(gone), setter(gone), 5.0f, 0.5f).SetTarget(&gone));
  NewSequence()
      .Append(To<float>(getter(kept), setter(kept), 0.0f, 0.5f))
      .Append(NewSequence().Append(inner))
      .AppendCallback([&] { ++sequenceDone; });
  // Counts the two standalone tweens; the one nested in sequences is not included. KillTarget
  // below does reach it, hence 3.
  EXPECT_EQ(TweenManager::Instance().ActiveCount(&gone), 2);
  Frame(0.1f);

  EXPECT_EQ(TweenManager::Instance().KillTarget(&gone), 3);
  gone.destroyed = true;
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(TweenManager::Instance().IsTweening(&gone));
  EXPECT_TRUE(TweenManager::Instance().IsTweening(&kept));
  // Two seconds are more than the sequence needs, so its closing callback must have run by now. A
  // read or write through gone in these frames would fail the test.
  Frames(20, 0.1f);
  EXPECT_EQ(sequenceDone, 1);  // the sequence plays on without the dead tween
  EXPECT_EQ(TweenManager::Instance().KillTarget(&gone), 0);
  EXPECT_EQ(TweenManager::Instance().KillTarget(nullptr), 0);
}

// The manager answers a kill of a target no tween names from its index: every way a tween comes to name a
// target after that index was worked out must still be found by the next kill.
TEST_F(TweenTest, KillTargetFindsTargetsNamedAfterAnEarlierKill) {
  auto& manager = TweenManager::Instance();
  float value = 0.0f, inner = 0.0f;
  // These serve as targets by their addresses alone; their values are not used.
  int lonely = 0, first = 0, second = 0, third = 0, nested = 0;
  Tween retargeted = FloatTo(value, 1.0f, 1.0f).SetTarget(&first);
  Sequence sequence = NewSequence();
  Tween child = FloatTo(inner, 1.0f, 1.0f);
  sequence.Append(child);
  Frame(0.1f);
  EXPECT_EQ(manager.KillTarget(&lonely), 0);  // works the index out
  EXPECT_TRUE(retargeted.IsActive());

  retargeted.SetTarget(&second);  // an existing tween takes another target
  // The tween no longer names its old target, so a kill of that one finds nothing and leaves the
  // tween for the next line.
  EXPECT_EQ(manager.KillTarget(&first), 0);
  EXPECT_EQ(manager.KillTarget(&second), 1);
  EXPECT_FALSE(retargeted.IsActive());

  child.SetTarget(&nested);  // a tween already inside a sequence takes one
  EXPECT_EQ(manager.KillTarget(&nested), 1);
  EXPECT_TRUE(sequence.IsActive());  // the sequence plays on without it

  // Asks for this target before a tween names it, so the next kill cannot answer from what was
  // known here.
  EXPECT_EQ(manager.KillTarget(&third), 0);
  Tween made = FloatTo(value, 2.0f, 1.0f).SetTarget(&third);  // a new tween, not yet updated
  EXPECT_EQ(manager.KillTarget(&third), 1);
  EXPECT_FALSE(made.IsActive());
  EXPECT_EQ(manager.KillTarget(&third), 0);
}

// The value's own address serves as the target. Completing through KillTarget sets the end value
// and runs OnComplete, as Kill(true) on the handle does.
TEST_F(TweenTest, KillTargetWithCompletionSetsTheEndValues) {
  float value = 0.0f;
  int completes = 0;
  FloatTo(value, 4.0f, 1.0f).SetTarget(&value).OnComplete([&] { ++completes; });
  Frame(0.25f);
  EXPECT_EQ(TweenManager::Instance().KillTarget(&value, true), 1);
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_EQ(completes, 1);
}

// Ids may be strings or numbers. The kill calls return how many tweens they ended, so repeating
// one gives 0, and passing true completes the tweens first.
TEST_F(TweenTest, KillByIdAndKillAll) {
  float a = 0, b = 0, c = 0;
  int completes = 0;
  FloatTo(a, 1.0f, 1.0f).SetId("fade");
  FloatTo(b, 1.0f, 1.0f).SetId(7).OnComplete([&] { ++completes; });
  FloatTo(c, 1.0f, 1.0f);
  auto& manager = TweenManager::Instance();
  EXPECT_EQ(manager.ActiveCount(), 3);
  EXPECT_EQ(manager.Kill("fade"), 1);
  EXPECT_EQ(manager.Kill("fade"), 0);
  EXPECT_EQ(manager.Kill(7, true), 1);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(manager.ActiveCount(), 1);
  EXPECT_EQ(manager.KillAll(true), 1);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

// In the first frame selfKilling ends itself at 2.5, and the 0.25 s tween completes victim. In the
// second the delayed call clears the manager while it is updating.
TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
  float self = 0.0f, other = 0.0f, third = 0.0f;
  int selfUpdates = 0, otherCompletes = 0;
  // Declared before it is assigned so that the callback can refer to the handle of its own tween.
  Tween selfKilling;
  selfKilling = FloatTo(self, 10.0f, 1.0f).OnUpdate([&] {
    ++selfUpdates;
    selfKilling.Kill();
  });
  Tween victim = FloatTo(other, 10.0f, 1.0f).OnComplete([&] { ++otherCompletes; });
  // Kills the whole manager from inside a completion.
  DelayedCall(0.5f, [&] { TweenManager::Instance().KillAll(); });
  FloatTo(third, 10.0f, 0.25f).OnComplete([&] { victim.Kill(true); });

  Frames(8, 0.25f);
  EXPECT_EQ(selfUpdates, 1);
  EXPECT_FLOAT_EQ(self, 2.5f);
  EXPECT_EQ(otherCompletes, 1);  // completed by the third tween's callback, before KillAll
  EXPECT_FLOAT_EQ(other, 10.0f);
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

// With no update in progress, KillAll and Reset are called from a callback of the very tween being
// ended. Each callback reads its label after that call, so its captures must outlive the clearing.
// Each label appears once, so the nested call must not run the callback again.
TEST_F(TweenTest, CallbacksThatClearEverythingOutsideAFrameAreSafe) {
  // The callbacks own heap state (the strings), so freeing them while they run would be caught.
  float a = 0.0f, b = 0.0f;
  std::vector<std::string> calls;
  Tween first = FloatTo(a, 1.0f, 1.0f).OnKill([&calls, label = std::string(40, 'k')] {
    TweenManager::Instance().KillAll();
    calls.push_back(label);
  });
  first.Kill();
  Tween second = FloatTo(b, 1.0f, 1.0f).OnComplete([&calls, label = std::string(40, 'c')] {
    TweenManager::Instance().Reset();
    calls.push_back(label);
  });
  second.Complete();
  EXPECT_EQ(calls, (std::vector<std::string>{std::string(40, 'k'), std::string(40, 'c')}));
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

// Unlike the kill calls, Reset runs neither OnComplete nor OnKill. The fixture depends on this,
// because TearDown resets after the test's locals, which the callbacks refer to, are gone.
TEST_F(TweenTest, ResetDropsTweensWithoutCallbacks) {
  float value = 0.0f;
  int calls = 0;
  Tween tween = FloatTo(value, 1.0f, 1.0f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  Frame(0.25f);
  TweenManager::Instance().Reset();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
  Frames(8, 0.25f);
  EXPECT_EQ(calls, 0);
}

// The second tween is made inside the update of the 0.5 s frame. It is counted at once but does
// not move until the next frame, which then gives it a full 0.25 s.
TEST_F(TweenTest, TweensCreatedDuringAnUpdateStartOnTheNextFrame) {
  float first = 0.0f, second = 0.0f;
  FloatTo(first, 1.0f, 0.5f).OnComplete([&] { FloatTo(second, 10.0f, 1.0f); });
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(first, 1.0f);
  EXPECT_FLOAT_EQ(second, 0.0f);
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(second, 2.5f);
}

// At half speed, three frames of 0.5 s make 1.5 s of unscaled time and 0.75 s of scaled time, so
// only the call made with true is due. Killing the handle of a delayed call cancels it.
TEST_F(TweenTest, DelayedCallsRunOnceOnTheirClock) {
  int scaled = 0, unscaled = 0, cancelled = 0;
  DelayedCall(1.0f, [&] { ++scaled; });
  Delay(1.0f, [&] { ++unscaled; }, true);
  Tween cancel = DelayedCall(0.5f, [&] { ++cancelled; });
  cancel.Kill();
  core::Time::SetTimeScale(0.5f);
  Frames(3, 0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  Frames(10, 0.5f);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(cancelled, 0);
}

// Zero, negative and NaN durations count as no length, and a NaN delay as no delay. Even a frame
// of 0 s then completes the tween, and the endless loop count must not keep the negative one
// alive.
TEST_F(TweenTest, ZeroAndBadDurationsFinishOnTheFirstFrame) {
  float zero = 0.0f, negative = 0.0f, nan = 0.0f;
  int completes = 0;
  FloatTo(zero, 3.0f, 0.0f).OnComplete([&] { ++completes; });
  FloatTo(negative, 3.0f, -1.0f).SetLoops(-1).OnComplete([&] { ++completes; });
  FloatTo(nan, 3.0f, NAN).SetDelay(NAN).OnComplete([&] { ++completes; });
  Frame(0.0f);
  EXPECT_FLOAT_EQ(zero, 3.0f);
  EXPECT_FLOAT_EQ(negative, 3.0f);
  EXPECT_FLOAT_EQ(nan, 3.0f);
  EXPECT_EQ(completes, 3);
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

// A throwing OnUpdate is logged and its tween still reaches 10. A throwing setter is logged too,
// but ends its tween, and OnKill runs once.
TEST_F(TweenTest, FailingCallbacksAndSettersDoNotStopOtherTweens) {
  core::LogCapture log;
  float value = 0.0f, broken = 0.0f;
  int kills = 0;
  FloatTo(value, 10.0f, 1.0f).OnUpdate([] { throw std::runtime_error("bad update"); });
  Tween failing =
      To<float>([&] { return broken; }, [](float) { throw std::runtime_error("target gone"); }, 1.0f, 1.0f).OnKill(
          [&] { ++kills; });
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(failing.IsActive());
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(log.Contains("bad update"));
  EXPECT_TRUE(log.Contains("target gone"));
}

// A paused tween counts as active but not as playing. After 2.5 s the first tween has done one
// loop of 2 s and is 0.5 s into the next; passing false asks for the figures of a single loop.
TEST_F(TweenTest, CountsAndQueries) {
  float a = 0, b = 0;
  Tween first = FloatTo(a, 1.0f, 2.0f).SetLoops(3);
  Tween second = FloatTo(b, 1.0f, 1.0f);
  second.Pause();
  auto& manager = TweenManager::Instance();
  EXPECT_EQ(manager.ActiveCount(), 2);
  EXPECT_EQ(manager.PlayingCount(), 1);
  Frames(10, 0.25f);
  EXPECT_FLOAT_EQ(first.Duration(), 6.0f);
  EXPECT_FLOAT_EQ(first.Duration(false), 2.0f);
  EXPECT_FLOAT_EQ(first.Elapsed(), 2.5f);
  EXPECT_FLOAT_EQ(first.Elapsed(false), 0.5f);
  EXPECT_EQ(first.CompletedLoops(), 1);
}

}  // namespace
}  // namespace tilvane::tween::testing
