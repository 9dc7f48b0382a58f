/*
 * Exercises the audio manager through the fixture's wiring and judges it by the recorder's events,
 * the players it holds and the state of their sources. A start finds or takes a player for the
 * item, routes it to the mixer group of its output kind and plays it. Stopping runs over time as a
 * fade, so tests advance the harness clock before looking at the outcome. Items are identified by
 * address and must outlive their use by the manager.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerPool.h"
#include "AudioFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"

namespace tilvane::app {
namespace {

using audio::AudioEventType;

class AudioManagerTest : public AudioFixture {};

TEST_F(AudioManagerTest, EachOutputKindPlaysThroughItsMixerGroup) {
  struct Case {
    AudioOutputType type;
    const char* group;
    // Calls the method meant for the kind. The mini-game kind goes through the general Play.
    std::function<void(AudioManager&, const AudioItem*)> play;
  };
  const std::vector<Case> cases = {
      {AudioOutputType::Music, "Master/Music", [](AudioManager& m, const AudioItem* i) { m.PlayMusic(i); }},
      {AudioOutputType::Voice, "Master/Voice", [](AudioManager& m, const AudioItem* i) { m.PlayVoice(i); }},
      {AudioOutputType::UISFX, "Master/SFX", [](AudioManager& m, const AudioItem* i) { m.PlayUiSfx(i); }},
      {AudioOutputType::CoreSFX, "Master/CoreSFX", [](AudioManager& m, const AudioItem* i) { m.PlayCoreSfx(i); }},
      {AudioOutputType::MetaSFX, "Master/MetaSFX", [](AudioManager& m, const AudioItem* i) { m.PlayMetaSfx(i); }},
      {AudioOutputType::MiniGameSFX, "Master/MiniGameSFX", [](AudioManager& m, const AudioItem* i) { m.Play(i); }},
  };
  std::vector<AudioItem> sounds;
  // Room for both rounds is reserved at once. The manager knows items by address, so a
  // reallocation in push_back would move those already playing and leave it with dangling
  // pointers.
  sounds.reserve(2 * cases.size());
  // The second round's items are new ones of kinds already played, whose groups were looked up before.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      sounds.push_back(Sound("voice", c.type, false, 0.5f));
      // Clearing before each start lets the next check demand exactly one event, which catches a
      // double start as well.
      Recorder().Clear();
      c.play(*manager, &sounds.back());
      ASSERT_EQ(Recorder().Events().size(), 1u) << c.group << " round " << round;
      const audio::AudioEvent& event = Recorder().Events().front();
      EXPECT_EQ(event.type, AudioEventType::Play) << c.group;
      EXPECT_EQ(event.group, c.group) << "round " << round;
      EXPECT_FLOAT_EQ(event.volume, 0.5f) << c.group;
    }
    // Six distinct items a round, one player each: the pool grew past its two prepared ones.
    EXPECT_EQ(manager->Players().size(), 6u * static_cast<std::size_t>(round + 1));
  }
}

TEST_F(AudioManagerTest, TheSameItemKeepsOnePlayerAndRestartsIt) {
  const AudioItem music = Sound("metaMusic", AudioOutputType::Music, true);
  manager->PlayMusic(&music);
  RunFor(1.0);
  manager->PlayMusic(&music);
  // One player but two Play events: the second start reused the player that the item already had.
  EXPECT_EQ(manager->Players().size(), 1u);
  EXPECT_EQ(Plays("metaMusic"), 2u);
  EXPECT_TRUE(Recorder().Events().back().loop);
  EXPECT_LT(manager->Players().front()->Source().Time(), 0.1f);  // from the beginning

  // Two items with the same clip are still two sounds.
  const AudioItem twin = Sound("metaMusic", AudioOutputType::Music, true);
  // Same clip and same settings but another address, hence a second player.
  manager->PlayMusic(&twin);
  EXPECT_EQ(manager->Players().size(), 2u);
}

TEST_F(AudioManagerTest, StoppingFadesOutThenStopsAndPutsTheVolumeBack) {
  const AudioItem music = Sound("metaMusic", AudioOutputType::Music, true, 0.8f);
  manager->PlayMusic(&music);
  manager->StopAudio(&music);
  // At 0.25 of the 0.5 second fade the sound still plays, at a volume strictly between 0 and the
  // item's 0.8.
  RunFor(Fade / 2);
  audio::AudioSource& source = manager->FindCurrentAudioManagerItem(&music)->Source();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(source.volume, 0.0f);
  EXPECT_LT(source.volume, 0.8f);
  // Now 0.75 seconds after the stop, so the fade is over and the source has stopped.
  RunFor(Fade);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Stops("metaMusic"), 1u);
  // The volume is restored after the stop; otherwise the faded level would stay on the idle
  // player.
  EXPECT_FLOAT_EQ(source.volume, 0.8f);
  // The player stays and serves the next start.
  manager->PlayMusic(&music);
  EXPECT_EQ(manager->Players().size(), 1u);
  // source was obtained before the stop and is still the right one, because the item kept its
  // player.
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioManagerTest, AStartDuringTheFadeOutIsNotStoppedByIt) {
  const AudioItem music = Sound("metaMusic", AudioOutputType::Music, true, 0.8f);
  manager->PlayMusic(&music);
  manager->StopAudio(&music);
  RunFor(Fade / 2);
  // The new start comes halfway through the fade and has to cancel it. A fade left running would
  // stop the music 0.25 seconds later and hold its volume down, so the test waits a full second
  // before looking.
  manager->PlayMusic(&music);
  RunFor(Fade * 2);
  EXPECT_TRUE(IsPlaying(music));
  EXPECT_FLOAT_EQ(manager->FindCurrentAudioManagerItem(&music)->Source().volume, 0.8f);
}

TEST_F(AudioManagerTest, ChangingTheVolumeLastsUntilTheNextStart) {
  const AudioItem music = Sound("metaMusic", AudioOutputType::Music, true, 0.8f);
  manager->PlayMusic(&music);
  // Changes the player's source only; the item is const and keeps 0.8, which the next start
  // applies again.
  manager->ChangeVolume(&music, 0.0f);
  audio::AudioSource& source = manager->FindCurrentAudioManagerItem(&music)->Source();
  EXPECT_FLOAT_EQ(source.volume, 0.0f);
  manager->PlayMusic(&music);
  EXPECT_FLOAT_EQ(source.volume, 0.8f);
}

TEST_F(AudioManagerTest, ItemsThatNeverStartedAreLeftAlone) {
  const AudioItem quiet = Sound("click", AudioOutputType::UISFX);
  manager->StopAudio(&quiet);
  manager->ChangeVolume(&quiet, 0.2f);
  // Stopping an absent item is ignored, while starting one throws, as the next test shows.
  manager->StopAudio(nullptr);
  EXPECT_TRUE(manager->Players().empty());
  EXPECT_TRUE(Recorder().Events().empty());
}

TEST_F(AudioManagerTest, AnAbsentItemIsAnAuthoringFault) {
  // Lists the start methods, including the longer form of PlayMetaSfx with its loop and delay
  // arguments, so that none of them lets a null item through.
  const std::vector<std::function<void()>> starts = {
      [this] { manager->Play(nullptr); },          [this] { manager->PlayUiSfx(nullptr); },
      [this] { manager->PlayCoreSfx(nullptr); },   [this] { manager->PlayVoice(nullptr); },
      [this] { manager->PlayMetaSfx(nullptr); },   [this] { manager->PlayMetaSfx(nullptr, true, 0.0f); },
      [this] { manager->PlayMusic(nullptr); },
  };
  for (const auto& start : starts) {
    try {
      start();
      // Reached only if the start did not throw.
      ADD_FAILURE() << "an absent item started";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), "Audio Item Is Null Please Check Audio Setting");
    }
  }
  EXPECT_TRUE(Recorder().Events().empty());
}

TEST_F(AudioManagerTest, AnUnknownOutputKindFailsBeforeTakingAPlayer) {
  // 9 lies outside the valid kinds 0 to 5.
  const AudioItem odd = Sound("click", static_cast<AudioOutputType>(9));
  auto& pool = container.Resolve<AudioManagerPool>();
  // The idle count is taken before the failing start. If the kind were checked after taking a
  // player, that player would be out of the pool without belonging to any item.
  const std::size_t idle = pool.NumInactive();
  try {
    manager->PlayUiSfx(&odd);
    ADD_FAILURE() << "an unknown output kind was routed";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("outputType"), std::string::npos);
  }
  EXPECT_EQ(pool.NumInactive(), idle);
  EXPECT_TRUE(manager->Players().empty());
  // The two values just outside the range, one below 0 and one above 5.
  EXPECT_THROW(manager->SetAudioMixerGroupVolume(static_cast<AudioOutputType>(-1), 0.0f), std::out_of_range);
  EXPECT_THROW(manager->SetAudioMixerGroupVolume(static_cast<AudioOutputType>(6), 0.0f), std::out_of_range);
}

TEST_F(AudioManagerTest, DelayedStartsWaitAndTheLoopArgumentOverridesTheItem) {
  const AudioItem idle = Sound("compIdle", AudioOutputType::MetaSFX, false);
  // The delay is 1.0 second: nothing has played at 0.5, and one start is recorded by 1.1.
  manager->PlayMetaSfx(&idle, true, 1.0f);
  RunFor(0.5);
  EXPECT_EQ(Plays("compIdle"), 0u);
  RunFor(0.6);
  EXPECT_EQ(Plays("compIdle"), 1u);
  EXPECT_TRUE(Recorder().EventsOf("compIdle").back().loop);
  // The clip lasts one second and the item itself does not repeat, so still playing after three
  // more seconds shows that the loop argument won.
  RunFor(3.0);
  EXPECT_TRUE(IsPlaying(idle));
}

TEST_F(AudioManagerTest, SwitchingSoundOffSilencesTheGroupButStillStartsPlayers) {
  // The level moves over time instead of jumping: at 0.25 seconds it lies between 0 and -80
  // decibels, and at 0.75 it has arrived.
  manager->SetAudioMixerGroupVolume(AudioOutputType::CoreSFX, -80.0f);
  RunFor(Fade / 2);
  float halfway = 0.0f;
  ASSERT_TRUE(manager->Mixer().GetFloat("CoreSFXVolume", halfway));
  EXPECT_LT(halfway, 0.0f);
  EXPECT_GT(halfway, -80.0f);
  RunFor(Fade);
  float db = 0.0f;
  ASSERT_TRUE(manager->Mixer().GetFloat("CoreSFXVolume", db));
  EXPECT_FLOAT_EQ(db, -80.0f);

  const AudioItem match = Sound("match", AudioOutputType::CoreSFX);
  manager->PlayCoreSfx(&match);
  ASSERT_EQ(Plays("match"), 1u);
  // The item's own volume is 1, so the recorded 0 includes the group's level. The start itself is
  // still recorded.
  EXPECT_FLOAT_EQ(Recorder().EventsOf("match").front().volume, 0.0f);
  // The other groups keep their level.
  float music = -1.0f;
  ASSERT_TRUE(manager->Mixer().GetFloat("MusicVolume", music));
  EXPECT_FLOAT_EQ(music, 0.0f);
}

TEST_F(AudioManagerTest, GuardedOneShotsWithinAFifthOfASecondPlayOnce) {
  const AudioItem click = Sound("click", AudioOutputType::UISFX);
  manager->PlayUiSfx(&click);
  AudioManagerItem& player = *manager->FindCurrentAudioManagerItem(&click);
  // Puts 0.3 seconds between the ordinary start and the first guarded shot, more than the guard's
  // fifth of a second.
  RunFor(0.3);
  player.PlayOnShut();
  RunFor(0.1);
  player.PlayOnShut();
  EXPECT_EQ(Recorder().Count(AudioEventType::PlayOneShot, "click"), 1u);
  // This is 0.25 seconds after the shot that played but only 0.15 after the refused one. The shot
  // goes through, so a refused call does not extend the pause.
  RunFor(0.15);
  player.PlayOnShut();
  EXPECT_EQ(Recorder().Count(AudioEventType::PlayOneShot, "click"), 2u);
}

TEST_F(AudioManagerTest, ADisposedPlayerLeavesTheManagerAndReturnsToThePool) {
  const AudioItem click = Sound("click", AudioOutputType::UISFX);
  manager->PlayUiSfx(&click);
  auto& pool = container.Resolve<AudioManagerPool>();
  AudioManagerItem* player = manager->FindCurrentAudioManagerItem(&click);
  // Disposing takes the player off the manager's list and gives it back to the pool. The object
  // itself lives on there, which is why the pointer may be used again below.
  player->Dispose();
  EXPECT_TRUE(manager->Players().empty());
  EXPECT_EQ(pool.NumActive(), 0u);
  player->Dispose();  // no longer in a pool: nothing
  EXPECT_EQ(pool.NumActive(), 0u);
}

}  // namespace
}  // namespace tilvane::app
