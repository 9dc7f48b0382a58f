/*
 * Plays clips from a small in-memory catalogue through sources in a test engine and compares two
 * views of the outcome: what the source says of itself and what the shared recorder has logged. A
 * test starts a sound, lets the harness run for a stretch chosen to fall just before or after the
 * sound should end, and looks again. The logged events name the clip, source path, mixer group and
 * volume. Catalogue and output are global, so the source tests set them up afresh and reset them
 * afterwards.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCatalogue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::audio {
namespace {

class AudioSourceTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    AudioOutput::Reset();
    // A clip's length may be given as a bare number or as an object with a length; the tests'
    // timings rest on these values.
    AudioClipCatalogue::SetShared(AudioClipCatalogue::Parse(
        R"({"clips": {"pop": 0.5, "jingle": {"length": 2.0}, "tick": 0.1, "theme": 1.0}})"));
  }
  void TearDown() override {
    AudioClipCatalogue::Reset();
    AudioOutput::Reset();
  }

  // The batch holds back activation until the return, so the source wakes with its clip set and
  // playOnAwake already off; otherwise it could start by itself.
  AudioSource& Source(const char* clipName, const char* name = "speaker") {
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& s = engine::GameObject::Create(name).AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = AudioClip::Find(clipName);
    return s;
  }
  AudioRecorder& Recorder() { return AudioOutput::Recorder(); }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthDividedByThePitch) {
  struct Case {
    float pitch;
    double stillPlayingAt;
    double stoppedBy;
  };
  // The 0.5 s clip lasts 0.5 / |pitch|: 0.25 s at 2, 1 s at 0.5, and 0.5 s at -1, where the sign
  // does not matter. Each pair of times brackets that end.
  const std::vector<Case> cases = {{1.0f, 0.45, 0.55}, {2.0f, 0.2, 0.3}, {0.5f, 0.95, 1.05}, {-1.0f, 0.45, 0.55}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioOutput::Reset();
    auto& s = Source("pop");
    s.pitch = c.pitch;
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    harness.RunFor(c.stillPlayingAt);
    EXPECT_TRUE(s.IsPlaying());
    harness.RunFor(c.stoppedBy - c.stillPlayingAt);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Recorder().Count(AudioEventType::Play, "pop"), 1u);
    EXPECT_EQ(Recorder().Count(AudioEventType::End, "pop"), 1u);
  }
}

TEST_F(AudioSourceTest, ADelayedPlayCountsAsPlayingAndSoundsWhenTheDelayIsOver) {
  auto& s = Source("pop");
  // Silent until 0.3 s, then sounding until 0.8 s; the checks fall at 0.25, 0.35, 0.75 and 0.85 s.
  s.PlayDelayed(0.3f);
  EXPECT_TRUE(s.IsPlaying());
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(s.Time(), 0.0f);
  EXPECT_EQ(Recorder().Count(AudioEventType::Play), 0u) << "nothing has sounded yet";
  harness.RunFor(0.1);
  ASSERT_EQ(Recorder().Count(AudioEventType::Play, "pop"), 1u);
  EXPECT_NEAR(Recorder().Events().back().time, 0.3, 0.02);
  harness.RunFor(0.4);
  EXPECT_TRUE(s.IsPlaying());
  harness.RunFor(0.1);
  EXPECT_FALSE(s.IsPlaying());

  // Stopped while waiting: it never sounds.
  s.PlayDelayed(1.0f);
  s.Stop();
  harness.RunFor(1.5);
  EXPECT_EQ(Recorder().Count(AudioEventType::Play, "pop"), 1u);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
  auto& s = Source("jingle");
  s.volume = 0.8f;
  s.Play();
  s.PlayOneShot(AudioClip::Find("pop"), 0.5f);
  harness.RunFor(0.3);
  s.PlayOneShot(AudioClip::Find("pop"));
  EXPECT_EQ(Recorder().Count(AudioEventType::PlayOneShot, "pop"), 2u);
  // The one-shot's own scale multiplies the source's volume: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(Recorder().EventsOf("pop").front().volume, 0.4f, 1e-5f);
  // At 0.6 s the first one-shot, due to end at 0.5, is over; the second runs until 0.8 and the
  // jingle until 2.
  harness.RunFor(0.3);
  EXPECT_EQ(Recorder().Count(AudioEventType::End, "pop"), 1u) << "the first one-shot ended by itself";
  EXPECT_EQ(Recorder().Count(AudioEventType::End, "jingle"), 0u);

  // Without a clip of its own, the source plays as long as its one-shots do.
  auto& shots = Source("tick", "shots");
  shots.PlayOneShot(AudioClip::Find("pop"));
  harness.RunFor(0.2);
  shots.PlayOneShot(AudioClip::Find("pop"));
  // The first one-shot ended at 0.5 s, but the second, begun at 0.2, carries on to 0.7, so the
  // source is playing at 0.6 and quiet at 0.75.
  harness.RunFor(0.4);
  EXPECT_TRUE(shots.IsPlaying());
  harness.RunFor(0.15);
  EXPECT_FALSE(shots.IsPlaying());
}

// Idle time must not be taken off the clip, as would happen if a start were measured from the
// source's last activity.
TEST_F(AudioSourceTest, ASourceLeftSilentForAWhileSoundsForTheWholeClipHoweverItIsStartedAgain) {
  struct Case {
    const char* how;
    std::function<void(AudioSource&)> start;
    double sounds;  // seconds from the start until the clip's end is recorded
  };
  const std::vector<Case> cases = {
      {"Play", [](AudioSource& s) { s.Play(); }, 0.5},
      {"PlayDelayed", [](AudioSource& s) { s.PlayDelayed(0.2f); }, 0.7},
      {"PlayOneShot", [](AudioSource& s) { s.PlayOneShot(AudioClip::Find("pop")); }, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    AudioOutput::Reset();
    auto& s = Source("pop", c.how);
    for (int round = 0; round < 2; ++round) {
      harness.RunFor(0.5);  // silent: nothing to record
      EXPECT_FALSE(s.IsPlaying());
      const std::size_t ends = Recorder().Count(AudioEventType::End, "pop");
      c.start(s);
      // Looks 0.05 s before and after the expected end: PlayDelayed lasts 0.2 + 0.5 = 0.7 s, so it
      // is checked at 0.65 and 0.75.
      harness.RunFor(c.sounds - 0.05);
      EXPECT_TRUE(s.IsPlaying()) << "round " << round;
      harness.RunFor(0.1);
      EXPECT_FALSE(s.IsPlaying()) << "round " << round;
      EXPECT_EQ(Recorder().Count(AudioEventType::End, "pop"), ends + 1) << "round " << round;
    }
  }
}

// A log nobody reads can be turned off: the sources play, loop and end just as they do with it on.
TEST_F(AudioSourceTest, ASourcePlaysAlikeWithTheLogOffAndTheLogKeepsNothingUntilTurnedOn) {
  struct Played {
    bool loopPlaying, shotOnlyPlaying, afterPlaying;
    float loopTime;
  };
  // Measures the same scene for both runs: at 0.3 s the 0.5 s one-shot still sounds, at 2.5 s it
  // is over and the 1 s loop is halfway through its third turn.
  const auto play = [&](AudioSource& loop, AudioSource& shot) {
    loop.loop = true;
    loop.Play();
    shot.PlayOneShot(AudioClip::Find("pop"));
    harness.RunFor(0.3);
    Played p{};
    p.shotOnlyPlaying = shot.IsPlaying();
    harness.RunFor(2.2);
    p.loopPlaying = loop.IsPlaying();
    p.loopTime = loop.Time();
    p.afterPlaying = shot.IsPlaying();
    loop.Stop();
    return p;
  };
  const Played on = play(Source("theme", "loop on"), Source("tick", "shot on"));
  const std::size_t kept = Recorder().Events().size();
  ASSERT_GT(kept, 0u);
  Recorder().SetKeeping(false);
  const Played off = play(Source("theme", "loop off"), Source("tick", "shot off"));
  EXPECT_EQ(Recorder().Events().size(), kept) << "nothing more is kept, and nothing kept is lost";
  Recorder().SetKeeping(true);
  EXPECT_EQ(off.shotOnlyPlaying, on.shotOnlyPlaying);
  EXPECT_EQ(off.afterPlaying, on.afterPlaying);
  EXPECT_FALSE(off.afterPlaying);
  EXPECT_TRUE(off.loopPlaying);
  EXPECT_NEAR(off.loopTime, on.loopTime, 0.02f);
  EXPECT_NEAR(off.loopTime, 0.5f, 0.02f);
  // The one-shots above are logged under their own type, so this is the first Play of pop.
  Source("pop", "after").Play();
  EXPECT_EQ(Recorder().Count(AudioEventType::Play, "pop"), 1u);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndStopSilencesOneShotsToo) {
  auto& s = Source("theme");
  s.loop = true;
  s.Play();
  // Three and a half turns of the 1 s theme leave the time at 0.5; wrapping around is not logged
  // as an end.
  harness.RunFor(3.5);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Time(), 0.5f, 0.02f);
  EXPECT_EQ(Recorder().Count(AudioEventType::End, "theme"), 0u);
  s.PlayOneShot(AudioClip::Find("jingle"));
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(Recorder().Count(AudioEventType::Stop, "theme"), 1u);
  EXPECT_EQ(Recorder().Count(AudioEventType::Stop, "jingle"), 1u);
  // Longer than the 2 s jingle, so a one-shot that had survived Stop would log its end here.
  harness.RunFor(3.0);
  EXPECT_EQ(Recorder().Count(AudioEventType::End), 0u);

  // Playing again restarts from the beginning; pausing holds the time.
  s.Play();
  harness.RunFor(0.3);
  // Called while still playing at 0.3 s, it goes back to the start rather than being ignored.
  s.Play();
  EXPECT_FLOAT_EQ(s.Time(), 0.0f);
  harness.RunFor(0.2);
  s.Pause();
  EXPECT_FALSE(s.IsPlaying());
  const float held = s.Time();
  harness.RunFor(1.0);
  EXPECT_FLOAT_EQ(s.Time(), held);
  s.UnPause();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(Recorder().Count(AudioEventType::Pause, "theme"), 1u);
  EXPECT_EQ(Recorder().Count(AudioEventType::UnPause, "theme"), 1u);
}

TEST_F(AudioSourceTest, MissingClipsAreSafe) {
  core::LogCapture log;
  auto missing = AudioClip::Find("nonexistent");
  EXPECT_EQ(missing, AudioClip::Find("nonexistent")) << "one stand-in, one log line";
  EXPECT_TRUE(missing->IsMissing());
  EXPECT_FLOAT_EQ(missing->Length(), 0.0f);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);

  auto& s = Source("nonexistent");
  // A loop of length zero has no stretch to wrap around in, so it must end like a clip played
  // once.
  s.loop = true;
  s.Play();
  harness.RunFrames(1);
  EXPECT_FALSE(s.IsPlaying()) << "a clip of no length ends at once, looping or not";
  EXPECT_EQ(Recorder().Count(AudioEventType::End, "nonexistent"), 1u);
  s.PlayOneShot(missing);
  harness.RunFrames(1);
  EXPECT_FALSE(s.IsPlaying());

  auto& empty = Source("pop", "empty");
  empty.clip.reset();
  empty.Play();
  empty.Play();
  empty.PlayOneShot(nullptr);
  empty.PlayDelayed(1.0f);
  EXPECT_FALSE(empty.IsPlaying());
  // The two Play calls share one warning, the null one-shot adds the other and PlayDelayed adds
  // none.
  EXPECT_EQ(log.Count(core::LogLevel::Warning), 2u) << "no clip is told once per source, and an empty one-shot";
}

TEST_F(AudioSourceTest, RoutingToAMixerGroupScalesWhatIsRecorded) {
  auto mixer = AudioMixer::Load();
  auto& s = Source("pop");
  s.outputAudioMixerGroup = mixer->FindGroup("Master/SFX");
  s.volume = 0.5f;
  // The group is set in decibels: 10^(-6.0206 / 20) is about 0.5, which with the source's 0.5
  // gives 0.25.
  mixer->SetFloat("SFXVolume", -6.0206f);
  s.Play();
  const AudioEvent played = Recorder().Events().back();
  EXPECT_EQ(played.group, "Master/SFX");
  EXPECT_EQ(played.source, "speaker");
  EXPECT_NEAR(played.volume, 0.25f, 1e-4f);
  EXPECT_NEAR(s.EffectiveVolume(), 0.25f, 1e-4f);

  // With the sound switched off a sound still starts, silently.
  mixer->SetFloat("SFXVolume", -80.0f);
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  // Exactly zero: -80 dB is treated as off, not as the factor 0.0001 it would convert to.
  EXPECT_EQ(Recorder().Events().back().volume, 0.0f);
  s.mute = true;
  mixer->SetFloat("SFXVolume", 0.0f);
  EXPECT_EQ(s.EffectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, TheLogNamesASourceByItsFullPathHoweverDeepItSits) {
  for (const int depth : {1, 2, 3, 8, 9, 12}) {
    SCOPED_TRACE(depth);
    AudioOutput::Reset();
    engine::Transform* parent = nullptr;
    // Makes depth - 1 parents, so at depth 1 the speaker is a root object.
    for (int level = 1; level < depth; ++level)
      parent = &engine::GameObject::Create("level" + std::to_string(level), parent).transform();
    engine::GameObject& owner = engine::GameObject::Create("speaker", parent);
    auto& s = owner.AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = AudioClip::Find("pop");
    s.Play();
    s.PlayOneShot(AudioClip::Find("tick"));
    ASSERT_EQ(Recorder().Events().size(), 2u);
    for (const AudioEvent& e : Recorder().Events()) EXPECT_EQ(e.source, owner.Path());
  }
}

TEST_F(AudioSourceTest, AFullLogDropsItsOldestEventsAndWritesNewOnesWhole) {
  auto mixer = AudioMixer::Load();
  // A long name and a group make any leftovers show once shorter events with an empty group are
  // written over these.
  auto& routed = Source("jingle", "a rather long name for the routed speaker");
  routed.outputAudioMixerGroup = mixer->FindGroup("Master/SFX");
  routed.loop = true;
  auto& plain = Source("pop", "plain");
  constexpr std::size_t kExtra = 5;
  // Restarting a playing source logs one Play and no stop or end, so this fills the log exactly.
  for (std::size_t i = 0; i < AudioRecorder::kCapacity; ++i) routed.Play();
  ASSERT_EQ(Recorder().Events().size(), AudioRecorder::kCapacity);
  EXPECT_EQ(Recorder().Dropped(), 0u);

  // The newest events take the places of the oldest, and none of the old event's fields is left behind.
  for (std::size_t i = 0; i < kExtra; ++i) plain.Play();
  EXPECT_EQ(Recorder().Events().size(), AudioRecorder::kCapacity);
  EXPECT_EQ(Recorder().Dropped(), kExtra);
  EXPECT_EQ(Recorder().Count(AudioEventType::Play, "pop"), kExtra);
  EXPECT_EQ(Recorder().Count(AudioEventType::Play, "jingle"), AudioRecorder::kCapacity - kExtra);
  std::size_t seen = 0;
  for (const AudioEvent& e : Recorder().Events()) {
    // Events are walked from oldest to newest, so the last five places must hold the plain
    // source's events.
    const bool newest = seen++ >= AudioRecorder::kCapacity - kExtra;
    EXPECT_EQ(e.clip, newest ? "pop" : "jingle");
    EXPECT_EQ(e.source, newest ? "plain" : "a rather long name for the routed speaker");
    EXPECT_EQ(e.group, newest ? "" : "Master/SFX");
    EXPECT_EQ(e.loop, !newest);
  }
  EXPECT_EQ(seen, AudioRecorder::kCapacity);
  EXPECT_EQ(Recorder().Events().front().clip, "jingle");
  EXPECT_EQ(Recorder().Events().back().clip, "pop");
  ASSERT_EQ(Recorder().EventsOf("pop").size(), kExtra);

  // After a clear the log starts again from its first place, over storage that held other events.
  Recorder().Clear();
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_EQ(Recorder().Dropped(), 0u);
  plain.Play();
  routed.Play();
  ASSERT_EQ(Recorder().Events().size(), 2u);
  EXPECT_EQ(Recorder().Events().front().source, "plain");
  EXPECT_EQ(Recorder().Events().front().group, "");
  EXPECT_FALSE(Recorder().Events().front().loop);
  EXPECT_EQ(Recorder().Events().back().group, "Master/SFX");
  EXPECT_EQ(Recorder().Count(AudioEventType::Play), 2u);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  auto& go = engine::GameObject::Create("music");
  AudioSource* s = nullptr;
  {
    // Held open so that the clip and loop are set before the source wakes; it starts playing once
    // the batch closes.
    engine::Engine::ActivationBatch batch(harness.Engine());
    s = &go.AddComponent<AudioSource>();
    s->clip = AudioClip::Find("theme");
    s->loop = true;
  }
  EXPECT_TRUE(s->IsPlaying()) << "plays on awake by default";
  go.SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(Recorder().Count(AudioEventType::Stop, "theme"), 1u);
  go.SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(Recorder().Count(AudioEventType::Play, "theme"), 2u);
}

TEST(AudioClipCatalogueTest, BadTextIsLoggedAndFilesOutsideTheAssetsAreRefused) {
  core::LogCapture log;
  // The first text breaks off and the second lacks clips; both give an empty catalogue and one
  // error instead of a failure.
  EXPECT_EQ(AudioClipCatalogue::Parse("{\"clips\": ")->Size(), 0u);
  EXPECT_EQ(AudioClipCatalogue::Parse("{\"sounds\": {}}")->Size(), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 2u);
  // Bad fields cost the field, not the entry: a negative or textual length becomes 0 and a refused
  // path becomes empty, so all six clips stay.
  auto catalogue = AudioClipCatalogue::Parse(R"({"clips": {
      "a": {"length": 1.5, "file": "audio/sounds/a.wav"}, "b": {"length": -3}, "c": "long",
      "d": {"length": 1, "file": "../../etc/passwd"}, "e": {"length": 1, "file": "/etc/passwd"},
      "f": {"length": 1, "file": "audio\\..\\..\\x.wav"}}})");
  EXPECT_EQ(catalogue->Size(), 6u);
  EXPECT_EQ(catalogue->Find("a")->File(), "audio/sounds/a.wav");
  EXPECT_FLOAT_EQ(catalogue->Find("a")->Length(), 1.5f);
  EXPECT_FLOAT_EQ(catalogue->Find("b")->Length(), 0.0f);
  EXPECT_FLOAT_EQ(catalogue->Find("c")->Length(), 0.0f);
  for (const char* name : {"d", "e", "f"}) EXPECT_EQ(catalogue->Find(name)->File(), "") << name;

  // Drops the shared catalogue so that Shared() below has to get one afresh; clearing the log
  // limits the last count to that load.
  AudioClipCatalogue::Reset();
  log.Clear();
  auto authored = AudioClipCatalogue::Shared();
  EXPECT_TRUE(authored->Contains("click"));
  EXPECT_FALSE(authored->Find("click")->File().empty());
  EXPECT_EQ(log.Count(core::LogLevel::Error) + log.Count(core::LogLevel::Warning), 0u);
  AudioClipCatalogue::Reset();
}

}  // namespace
}  // namespace tilvane::audio
