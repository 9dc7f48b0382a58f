/*
 * Plays short clips through a test harness that advances time in chosen steps, and checks when
 * callbacks, clip events and state changes happen. The fixture installs a three-clip catalogue as
 * the shared one before a test and resets it afterwards, so players look names up in known data.
 * Its helper builds a player with automatic play turned off, and the tests then alternate between
 * calls on the player and measured runs of the harness. The catalogue test at the end needs no
 * harness: it parses text directly, then resets the shared catalogues so that asking for them
 * loads them afresh.
 */
#include <string>
#include <vector>

#include "platform/anim/ClipCatalogue.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/ParticleCatalogue.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::anim {
namespace {

class ClipPlayerTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    // DropChest leaves out "loop" and ends by itself after 0.4 s, while HintRight wraps every 0.5
    // s. The step lengths in the tests are chosen around these times.
    ClipCatalogue::SetShared(ClipCatalogue::Parse(R"({"clips": {
        "HintRight": {"duration": 0.5, "loop": true, "events": [{"name": "peak", "time": 0.25}]},
        "Idle": {"duration": 1.0, "loop": true},
        "DropChest": {"duration": 0.4, "events": [{"name": "land", "time": 0.3}]}}})"));
  }
  void TearDown() override { ClipCatalogue::Reset(); }

  ClipPlayer& Make() {
    // The batch stays open until the helper returns, so playAutomatically is already false when
    // the new player is activated.
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& p = engine::GameObject::Create("view").AddComponent<ClipPlayer>();
    p.playAutomatically = false;
    return p;
  }
};

TEST_F(ClipPlayerTest, EveryPlaysCallbackRunsOnceWhetherItEndsIsReplacedOrStopped) {
  auto& p = Make();
  std::vector<std::string> done;
  std::vector<std::string> events;
  p.OnClipEvent += [&](ClipPlayer&, const EventData& e) { events.push_back(e.name); };

  EXPECT_TRUE(p.Play("DropChest", [&] { done.push_back("drop"); }));
  // 0.35 s lies between the "land" event at 0.3 s and the clip's end at 0.4 s; the next step goes
  // on to 0.45 s.
  harness.RunFor(0.35);
  EXPECT_EQ(events, std::vector<std::string>{"land"});
  EXPECT_TRUE(done.empty());
  harness.RunFor(0.1);
  EXPECT_EQ(done, std::vector<std::string>{"drop"});
  EXPECT_FALSE(p.IsPlaying());

  p.Play("DropChest", [&] { done.push_back("replaced"); });
  // Replacing a play ends it inside this call, so "replaced" is recorded before any frame runs.
  p.Play("HintRight", [&] { done.push_back("hint"); });
  EXPECT_EQ(done.back(), "replaced");
  EXPECT_TRUE(p.IsPlaying("HintRight"));
  harness.RunFor(1.6);  // three loop ends of a looping clip: the callback waits for the stop
  EXPECT_EQ(done.size(), 2u);
  // Peaks fall at 0.25, 0.75 and 1.25 s; the fourth would come at 1.75 s, after the 1.6 s run.
  EXPECT_EQ(std::count(events.begin(), events.end(), "peak"), 3);
  p.Stop();
  EXPECT_EQ(done.back(), "hint");
  // With nothing playing, a second Stop must not run the callback again.
  p.Stop();
  harness.RunFor(1.0);
  EXPECT_EQ(done.size(), 3u);
}

TEST_F(ClipPlayerTest, AnUnknownClipIsLoggedOnceAndCompletesOnTheNextUpdate) {
  core::LogCapture log;
  auto& p = Make();
  int done = 0;
  // False means that no clip started, yet the callback is still owed. It comes with the next
  // update and not inside Play.
  EXPECT_FALSE(p.Play("Wiggle", [&] { ++done; }));
  EXPECT_EQ(done, 0);
  harness.RunFrames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(p.Play("Wiggle", [&] { ++done; }));
  harness.RunFrames(1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
}

TEST_F(ClipPlayerTest, OwnClipsSpeedAndTheDefaultClip) {
  auto& p = Make();
  // A 0.2 s clip at speed 2 takes 0.1 s, so a run of 0.12 s is enough to finish it.
  p.AddClip("Pop", 0.2f);
  p.speed = 2.0f;
  int done = 0;
  p.Play("Pop", [&] { ++done; });
  harness.RunFor(0.12);
  EXPECT_EQ(done, 1);
  p.RemoveClip("Pop");
  EXPECT_FALSE(p.HasClip("Pop"));
  EXPECT_FLOAT_EQ(p.GetClipLength("Idle"), 1.0f);

  auto& go = engine::GameObject::Create("auto");
  // No batch here: the default clip is named after the component was added and is still picked up
  // on the first frame.
  auto& a = go.AddComponent<ClipPlayer>();
  a.clip = "Idle";
  harness.RunFrames(1);
  EXPECT_TRUE(a.IsPlaying("Idle")) << "plays its default clip once it runs";
  int stopped = 0;
  // Play without a name uses the default clip. Idle loops, so this callback can only come from the
  // deactivation below.
  a.Play([&] { ++stopped; });
  go.SetActive(false);
  EXPECT_EQ(stopped, 1) << "disabling ends the play";
}

TEST_F(ClipPlayerTest, TriggersMoveToTheNamedStateAndParametersAreKept) {
  auto& p = Make();
  int done = 0;
  p.Play("Idle", [&] { ++done; });
  p.SetTrigger("DropChest");
  EXPECT_EQ(done, 1) << "the state change ends the looping clip";
  EXPECT_TRUE(p.IsPlaying("DropChest"));
  EXPECT_TRUE(p.IsInState("DropChest"));
  p.SetTrigger("PlayWinState");  // a state with no clip of its own
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_EQ(p.CurrentStateName(), "PlayWinState");
  EXPECT_EQ(p.Triggers(), (std::vector<std::string>{"DropChest", "PlayWinState"}));

  p.SetBool("open", true);
  p.SetInteger("step", 3);
  p.SetFloat("speed", 0.5f);
  EXPECT_TRUE(p.GetBool("open"));
  EXPECT_EQ(p.GetInteger("step"), 3);
  EXPECT_FLOAT_EQ(p.GetFloat("speed"), 0.5f);
  // Parameters that were never set read as false and 0.
  EXPECT_FALSE(p.GetBool("closed"));
  EXPECT_EQ(p.GetInteger("missing"), 0);
}

TEST(AnimCataloguesTest, BadTextGivesEmptyCataloguesAndTheAuthoredOnesLoadCleanly) {
  {
    core::LogCapture log;
    EXPECT_EQ(ClipCatalogue::Parse("{\"clips\": [")->Size(), 0u);
    EXPECT_EQ(ParticleCatalogue::Parse("{\"particles\": 1}")->Size(), 0u);
    EXPECT_EQ(log.Count(core::LogLevel::Error), 2u);
  }
  core::LogCapture quiet;
  // A bare number is taken as the duration. Text and negative durations become 0, and a loop given
  // as 1 is no boolean, so it stays false.
  auto clips = ClipCatalogue::Parse(R"({"clips": {"a": 0.5, "b": "long", "c": {"duration": -1, "loop": 1}}})");
  EXPECT_FLOAT_EQ(clips->Find("a")->duration, 0.5f);
  EXPECT_FLOAT_EQ(clips->Find("b")->duration, 0.0f);
  EXPECT_FLOAT_EQ(clips->Find("c")->duration, 0.0f);
  EXPECT_FALSE(clips->Find("c")->loop);
  auto particles = ParticleCatalogue::Parse(R"({"particles": {"p": {"duration": "x", "loop": "yes"}}})");
  EXPECT_FLOAT_EQ(*particles->Find("p")->duration, 0.0f);
  // The optional stays empty for a loop of the wrong type, which keeps "not given" apart from
  // false.
  EXPECT_FALSE(particles->Find("p")->loop.has_value());

  ClipCatalogue::Reset();
  ParticleCatalogue::Reset();
  // Drops what the malformed clips above may have logged, so the count below covers just the
  // loading of the shared catalogues.
  quiet.Clear();
  EXPECT_GT(ClipCatalogue::Shared()->Size(), 0u);
  EXPECT_GT(ParticleCatalogue::Shared()->Size(), 0u);
  EXPECT_EQ(quiet.Count(core::LogLevel::Error) + quiet.Count(core::LogLevel::Warning), 0u);
  ClipCatalogue::Reset();
  ParticleCatalogue::Reset();
}

}  // namespace
}  // namespace tilvane::anim
