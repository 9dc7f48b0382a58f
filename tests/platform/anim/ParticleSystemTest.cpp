/*
 * Runs particle systems through delay, emission and particle life in measured steps, and checks
 * that a play reports its end once however it ends. A helper builds the standard burst, whose
 * phases change at 0.1, 0.6 and 0.85 s, and most tests place their steps around those times. The
 * cases cover natural ends, both stop behaviours, pausing, child systems, stop actions, and
 * disabling or destroying the object. Tests of play on awake add the component without the helper
 * or turn the flag back on, because the helper switches it off.
 */
#include <string>
#include <vector>

#include "platform/anim/IParticleSystemStoppedHandler.h"
#include "platform/anim/ParticleCatalogue.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::anim {
namespace {

// Counts the stop notices sent through the handler interface. It is a component so that it can sit
// on the same object as the particle system whose stop action is Callback.
class StopListener : public engine::Component, public IParticleSystemStoppedHandler {
 public:
  int stops = 0;
  void OnParticleSystemStopped() override { ++stops; }
};

class ParticleSystemTest : public testing::HarnessTest {
 protected:
  void TearDown() override { ParticleCatalogue::Reset(); }

  // A burst: 0.5 s of emission after 0.1 s, particles living 0.25 s.
  ParticleSystem& Burst(engine::GameObject& go) {
    // Holds activation back until the helper returns, so the settings below are in place when the
    // system wakes.
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.main.playOnAwake = false;
    ps.main.loop = false;
    ps.main.startDelay = 0.1f;
    ps.main.duration = 0.5f;
    ps.main.startLifetime = 0.25f;
    return ps;
  }
};

TEST_F(ParticleSystemTest, APlayEndsByItselfAfterDelayEmissionAndLifeAndTellsItsStopOnce) {
  auto& ps = Burst(engine::GameObject::Create("hit"));
  int callbacks = 0, events = 0;
  ps.OnStopped += [&](ParticleSystem&) { ++events; };
  ps.Play([&] { ++callbacks; });
  // Joining adds a second callback to the same play, which is why the end brings two callbacks but
  // one OnStopped event.
  ps.Play([&] { ++callbacks; });  // joins the play already running
  EXPECT_TRUE(ps.IsPlaying());
  // 0.1 s delay + 0.5 s emission + 0.25 s particle life = 0.85 s.
  EXPECT_FLOAT_EQ(ps.TotalDuration(), 0.85f);
  harness.RunFor(0.05);
  EXPECT_FALSE(ps.IsEmitting()) << "still in its start delay";
  // 0.35 s in all, inside the emission window from 0.1 to 0.6 s.
  harness.RunFor(0.3);
  EXPECT_TRUE(ps.IsEmitting());
  harness.RunFor(0.35);  // 0.7 s: emission over, the last particles live on
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());
  EXPECT_EQ(callbacks, 0);
  // 0.9 s in all, just past the total of 0.85 s.
  harness.RunFor(0.2);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_TRUE(ps.IsStopped());
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(events, 1);
  harness.RunFor(1.0);
  EXPECT_EQ(events, 1);
}

TEST_F(ParticleSystemTest, StoppingEndsThePlayOnceWhetherClearedOrLeftToDieOut) {
  struct Case {
    const char* name;
    ParticleSystemStopBehavior behavior;
    bool loop;
    double aliveAfterStop;  // seconds the play lives on after Stop
  };
  const std::vector<Case> cases = {
      {"cleared", ParticleSystemStopBehavior::StopEmittingAndClear, false, 0.0},
      {"emission stopped", ParticleSystemStopBehavior::StopEmitting, false, 0.25},
      {"looping, cleared", ParticleSystemStopBehavior::StopEmittingAndClear, true, 0.0},
      {"looping, emission stopped", ParticleSystemStopBehavior::StopEmitting, true, 0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& go = engine::GameObject::Create(c.name);
    auto& ps = Burst(go);
    ps.main.loop = c.loop;
    int stops = 0;
    ps.Play([&] { ++stops; });
    // Stops in the middle of emission, so particles are in the air and the last of them has up to
    // 0.25 s to live.
    harness.RunFor(0.3);
    ps.Stop(true, c.behavior);
    // IsPlaying turns false with Stop in all four cases, even while particles remain; IsAlive
    // tells the two behaviours apart.
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.IsAlive(), c.aliveAfterStop > 0.0);
    if (c.aliveAfterStop > 0.0) {
      // Checks either side of the end: 0.2 s after Stop the callback is still waiting, and at 0.3
      // s it has run.
      harness.RunFor(c.aliveAfterStop - 0.05);
      EXPECT_EQ(stops, 0);
      harness.RunFor(0.1);
    }
    EXPECT_EQ(stops, 1);
    // A further Stop on an ended play must not report again.
    ps.Stop();
    harness.RunFor(0.5);
    EXPECT_EQ(stops, 1);
  }
}

TEST_F(ParticleSystemTest, ALoopingSystemPlaysUntilStoppedAndPauseFreezesIt) {
  auto& ps = Burst(engine::GameObject::Create("trail"));
  ps.main.loop = true;
  ps.Play();
  // Far beyond the 0.85 s that a single pass would last.
  harness.RunFor(3.0);
  EXPECT_TRUE(ps.IsEmitting());
  ps.Pause();
  EXPECT_TRUE(ps.IsPaused());
  EXPECT_FALSE(ps.IsPlaying());
  const float t = ps.Time();
  harness.RunFor(1.0);
  EXPECT_FLOAT_EQ(ps.Time(), t);
  // Play on a paused system resumes it, and its time moves on past the value read during the
  // pause.
  ps.Play();
  EXPECT_TRUE(ps.IsPlaying());
  harness.RunFor(0.1);
  EXPECT_GT(ps.Time(), t);
}

TEST_F(ParticleSystemTest, ChildrenFollowTheParentAndStopActionsRunAfterTheCallbacks) {
  auto& root = engine::GameObject::Create("effect");
  // Parenting the transforms is what makes "sparks" a child system that Play and IsAlive(true)
  // reach.
  auto& child = engine::GameObject::Create("sparks", &root.transform());
  auto& parent = Burst(root);
  auto& sparks = Burst(child);
  sparks.main.stopAction = ParticleSystemStopAction::Disable;
  auto& listener = root.AddComponent<StopListener>();
  parent.main.stopAction = ParticleSystemStopAction::Callback;

  // One call starts both systems, since Play includes children by default.
  parent.Play();
  EXPECT_TRUE(sparks.IsPlaying());
  EXPECT_TRUE(parent.IsAlive(true));
  harness.RunFor(1.0);
  EXPECT_FALSE(parent.IsAlive(true));
  EXPECT_EQ(listener.stops, 1);
  EXPECT_FALSE(child.ActiveSelf()) << "the child's stop action disabled it";

  // Play without children leaves them alone.
  child.SetActive(true);
  // The child is active again but has play on awake off, so nothing except this call could start
  // it, and false leaves it out.
  parent.Play(false);
  EXPECT_FALSE(sparks.IsPlaying());

  auto& doomed = engine::GameObject::Create("puff");
  auto& puff = Burst(doomed);
  puff.main.stopAction = ParticleSystemStopAction::Destroy;
  // The handle can still be asked after the object is gone, whereas the references doomed and puff
  // must not be used after the run.
  engine::Ref<engine::GameObject> handle(doomed);
  puff.Play();
  harness.RunFor(1.0);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ParticleSystemTest, DisablingItsObjectEndsThePlayAndDestroyingItTellsNobody) {
  auto& go = engine::GameObject::Create("hit");
  auto& ps = Burst(go);
  // Turned on after the helper has returned, and it still counts for the later activations.
  ps.main.playOnAwake = true;
  int stops = 0;
  ps.Play([&] { ++stops; });
  go.SetActive(false);
  EXPECT_EQ(stops, 1) << "a view hidden mid-effect must not strand the callback";
  go.SetActive(true);
  // The system has not had its first frame yet, so its automatic play waits for one. After that
  // frame, enabling starts it within SetActive.
  harness.RunFrames(1);
  EXPECT_TRUE(ps.IsPlaying()) << "play on awake plays again when enabled";
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_TRUE(ps.IsPlaying()) << "once it has run, at once";

  int late = 0;
  ps.Play([&] { ++late; });
  // Unlike disabling, destruction drops the waiting callback, so code that relies on it must not
  // count on a call after Destroy.
  engine::Destroy(go);
  harness.RunFrames(1);
  EXPECT_EQ(late, 0);

  // Played while inactive: it cannot run, so the play ends at once.
  auto& hidden = engine::GameObject::Create("hidden");
  auto& idle = Burst(hidden);
  hidden.SetActive(false);
  int ended = 0;
  core::LogCapture log;
  idle.Play([&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(idle.IsStopped());
}

TEST_F(ParticleSystemTest, PlayOnAwakeWaitsForTheFirstFrameSoFieldsSetAfterAddingApply) {
  ParticleCatalogue::SetShared(ParticleCatalogue::Parse(
      R"({"particles": {"spark": {"duration": 0.2, "loop": false, "startLifetime": 0.1, "startColor": "#FF0000",
                                  "startSize": 0.5, "sprite": "particle/spark"}}})"));
  auto& go = engine::GameObject::Create("spark");
  auto& ps = go.AddComponent<ParticleSystem>();
  // Set after AddComponent without a batch. The name is looked up on the first frame, so it still
  // takes effect, as the checks below show.
  ps.effectName = "spark";
  EXPECT_FALSE(ps.IsPlaying());
  harness.RunFrames(1);
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_FALSE(ps.main.loop);
  // "#FF0000" carries no alpha, which then defaults to 1.
  EXPECT_EQ(ps.main.startColor, (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(ps.main.startSize, 0.5f);
  EXPECT_EQ(ps.sprite, "particle/spark");
  // 0.2 s of emission and 0.1 s of life are over by 0.3 s.
  harness.RunFor(0.35);
  EXPECT_TRUE(ps.IsStopped());

  // Played by hand before its first frame: it does not start a second time by itself.
  auto& other = engine::GameObject::Create("manual").AddComponent<ParticleSystem>();
  other.main.loop = false;
  other.main.duration = 0.1f;
  other.main.startLifetime = 0.0f;
  int stops = 0;
  other.Play([&] { ++stops; });
  other.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  // Two frames give the automatic start its chance; a second play would leave the system running
  // here.
  harness.RunFrames(2);
  EXPECT_TRUE(other.IsStopped());
  EXPECT_EQ(stops, 1);

  core::LogCapture log;
  auto& unknown = engine::GameObject::Create("u").AddComponent<ParticleSystem>();
  EXPECT_FALSE(unknown.ApplyCatalogue("nope"));
  EXPECT_FALSE(unknown.ApplyCatalogue("nope"));
  EXPECT_FLOAT_EQ(unknown.main.duration, 5.0f) << "its own values are kept";
  // Two failed lookups of the same name log a single error.
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace tilvane::anim
