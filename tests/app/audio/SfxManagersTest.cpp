/*
 * Checks the managers that turn game events into sounds: music, interface, board, story and
 * mini-game. The fixture fills a catalogue with test entries and binds one instance of each
 * manager, all working on the same audio manager. Tests call a manager's method and then compare
 * the recorder's events or the players' state with the entry expected. Stopping fades first, so a
 * test waits longer than the fade before it expects a stop.
 */
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "app/audio/CoreSfxManager.h"
#include "app/audio/MetaSfxManager.h"
#include "app/audio/MiniGameSfxManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/UiSfxManager.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TileType.h"

namespace tilvane::app {
namespace {

using audio::AudioEventType;

class SfxManagersTest : public AudioFixture {
 protected:
  // The base constructor has already installed the clip catalogue, so Sound finds its clips here.
  // Entries not filled in stay empty, and some tests rely on that.
  SfxManagersTest() {
    // A volume other than the default 1 lets the volume test tell this entry's level from a plain
    // reset to full.
    items.Music.MetaMusic = Sound("metaMusic", AudioOutputType::Music, true, 0.7f);
    items.Music.CoreMusic = Sound("coreMusic", AudioOutputType::Music, true);
    items.Music.CoreNLMusic = Sound("coreNLMusic", AudioOutputType::Music, true);
    items.uiSfx.click = Sound("click", AudioOutputType::UISFX);
    items.uiSfx.giftBox = Sound("giftBox", AudioOutputType::UISFX);
    items.uiSfx.holdItem = Sound("holdItem", AudioOutputType::UISFX, true);
    items.CoreSFX.balloon = Sound("balloon", AudioOutputType::CoreSFX);
    items.CoreSFX.wall = Sound("wall", AudioOutputType::CoreSFX);
    items.CoreSFX.ceramic = Sound("ceramic", AudioOutputType::CoreSFX);
    items.CoreSFX.ivy = Sound("ivy", AudioOutputType::CoreSFX);
    items.CoreSFX.cannedFish = Sound("cannedFish", AudioOutputType::CoreSFX);
    items.CoreSFX.cherryJelly = Sound("cherryJelly", AudioOutputType::CoreSFX);
    items.CoreSFX.match = Sound("match", AudioOutputType::CoreSFX);
    // The entry is playable, so silence in the board test comes from the manager and not from an
    // empty entry.
    items.CoreSFX.targetProgress = Sound("match", AudioOutputType::CoreSFX);
    items.MetaSFX.compIdle = Sound("compIdle", AudioOutputType::MetaSFX);
    items.MetaSFX.cat = Sound("cat", AudioOutputType::MetaSFX);
    items.MiniGameSFX.gameplayMusic = Sound("gameplayMusic", AudioOutputType::Music, true);
    items.MiniGameSFX.win = Sound("miniGameWin", AudioOutputType::MiniGameSFX);
    items.MiniGameSFX.lose = Sound("miniGameLose", AudioOutputType::MiniGameSFX);
    items.MiniGameSFX.pinInteraction = Sound("pinInteraction", AudioOutputType::MiniGameSFX);
    // Only the sound is set; the impact and pause limits keep their default values.
    items.MiniGameSFX.coinCollision.audioItem = Sound("coinCollision", AudioOutputType::MiniGameSFX);
    items.MiniGameSFX.coalCollision.audioItem = Sound("coalCollision", AudioOutputType::MiniGameSFX);
    container.Bind<MusicManager>().AsSingle();
    container.Bind<UiSfxManager>().AsSingle();
    container.Bind<CoreSfxManager>().AsSingle();
    container.Bind<MetaSfxManager>().AsSingle();
    container.Bind<MiniGameSfxManager>().AsSingle();
  }
  // The managers and CoreMetaData are bound as singles, so repeated calls give the same object and
  // a change made through one call is seen by the others.
  template <class T>
  T& Get() {
    return container.Resolve<T>();
  }
};

TEST_F(SfxManagersTest, MusicStartsOnTheMapAndLevelMusicFollowsTheContext) {
  auto& music = Get<MusicManager>();
  music.Initialize();
  EXPECT_EQ(Plays("metaMusic"), 1u);
  EXPECT_TRUE(IsPlaying(*items.Music.MetaMusic));

  struct Case {
    CoreLevelContext context;
    const char* clip;
  };
  const std::vector<Case> cases = {{CoreLevelContext::NL, "coreNLMusic"},
                                   {CoreLevelContext::Main, "coreMusic"},
                                   {CoreLevelContext::CatEvent, "coreMusic"},
                                   {CoreLevelContext::MedalRace, "coreMusic"}};
  for (const auto& c : cases) {
    Recorder().Clear();
    // The music manager already exists, so the context must be read at each start and not once at
    // creation.
    Get<CoreMetaData>().CoreLevelContext = c.context;
    music.PlayCoreMusic();
    // One Play in total and one of the expected clip, so no second track started beside it.
    EXPECT_EQ(Recorder().Count(AudioEventType::Play), 1u);
    EXPECT_EQ(Plays(c.clip), 1u) << static_cast<int>(c.context);
    music.StopCoreMusic();
    // Waits out the fade, so the next case begins with no level music left from this one.
    RunFor(Fade * 2);
    EXPECT_EQ(Stops(c.clip), 1u) << static_cast<int>(c.context);
  }
}

TEST_F(SfxManagersTest, MapMusicVolumeDropsAndComesBack) {
  auto& music = Get<MusicManager>();
  music.PlayMetaMusic();
  audio::AudioSource& source = manager->FindCurrentAudioManagerItem(&*items.Music.MetaMusic)->Source();
  music.SetMetaMusicVolume(0.0f);
  EXPECT_FLOAT_EQ(source.volume, 0.0f);
  music.ResetMetaMusicVolume();
  // Back to the entry's own 0.7, not to 1.
  EXPECT_FLOAT_EQ(source.volume, 0.7f);
}

TEST_F(SfxManagersTest, InterfaceSoundsPlayTheirEntries) {
  auto& ui = Get<UiSfxManager>();
  // A popup and a gift box use the same entry, hence two plays of one clip.
  ui.PlayPopupSfx();
  ui.PlayGiftBoxSfx();
  EXPECT_EQ(Plays("giftBox"), 2u);
  EXPECT_EQ(Recorder().EventsOf("giftBox").front().group, "Master/SFX");
  // This sound repeats, so it has to be stopped explicitly; the stop is recorded once the fade is
  // over.
  ui.PlayHoldItemSfx();
  ui.StopHoldItemSfx();
  RunFor(Fade * 2);
  EXPECT_EQ(Stops("holdItem"), 1u);
  // An entry the catalogue leaves empty is an authoring fault.
  EXPECT_THROW(ui.PlayWinSfx(), std::logic_error);
}

TEST_F(SfxManagersTest, BoardSoundsByKind) {
  auto& core = Get<CoreSfxManager>();
  struct Case {
    board::ItemType type;
    const char* clip;  // null: silent
  };
  // The two canned fish kinds share a sound. The red and blue balloons have none, although the
  // plain balloon does.
  const std::vector<Case> cases = {
      {board::ItemType::Balloon, "balloon"},    {board::ItemType::RedBalloon, nullptr},
      {board::ItemType::BlueBalloon, nullptr},  {board::ItemType::CannedFishPack, "cannedFish"},
      {board::ItemType::CannedFishBox, "cannedFish"}, {board::ItemType::Jelly, "cherryJelly"},
  };
  for (const auto& c : cases) {
    Recorder().Clear();
    const AudioItem* entry = core.GetItemSFX(c.type);
    // For a silent kind this must do nothing. Passing the null entry on to the audio manager would
    // throw.
    core.PlayItemSFX(c.type);
    if (c.clip == nullptr) {
      EXPECT_EQ(entry, nullptr) << static_cast<int>(c.type);
      EXPECT_TRUE(Recorder().Events().empty()) << static_cast<int>(c.type);
    } else {
      ASSERT_NE(entry, nullptr) << static_cast<int>(c.type);
      EXPECT_EQ(Plays(c.clip), 1u) << static_cast<int>(c.type);
    }
  }
  // Compares addresses: the manager must return the catalogue's own entry, since a copy would
  // count as a different sound and get its own player.
  EXPECT_EQ(core.GetTileSFX(board::TileType::Ceramic), &*items.CoreSFX.ceramic);
  EXPECT_EQ(core.GetTileSFX(board::TileType::Ivy), &*items.CoreSFX.ivy);
  // A kind without a sound gives null and does not throw.
  EXPECT_EQ(core.GetTileSFX(static_cast<board::TileType>(1)), nullptr);
  EXPECT_EQ(core.GetSlotAttachmentSFX(board::SlotAttachmentType::Wall), &*items.CoreSFX.wall);
  EXPECT_EQ(core.GetSlotAttachmentSFX(static_cast<board::SlotAttachmentType>(2)), nullptr);

  Recorder().Clear();
  core.PlayTargetProgressSfx();  // has an entry, stays silent
  EXPECT_TRUE(Recorder().Events().empty());
  core.PlayMatchSfx();
  EXPECT_EQ(Recorder().EventsOf("match").front().group, "Master/CoreSFX");
}

TEST_F(SfxManagersTest, StorySoundsLoopForTheirDurationOrUntilStopped) {
  auto& meta = Get<MetaSfxManager>();
  // The arguments after the kind are loop, duration and delay: loop for 2.0 seconds, starting at
  // once.
  meta.PlayMetaSfx(MetaEditorSfxType::CompIdle, true, 2.0f, 0.0f);
  ASSERT_EQ(Plays("compIdle"), 1u);
  EXPECT_TRUE(Recorder().EventsOf("compIdle").front().loop);
  RunFor(1.9);
  EXPECT_TRUE(IsPlaying(*items.MetaSFX.compIdle));
  // The total is now 2.7 seconds: the stop begins at 2.0 and its fade lasts until 2.5.
  RunFor(0.2 + Fade + 0.1);
  EXPECT_FALSE(IsPlaying(*items.MetaSFX.compIdle));

  // A duration of 0 sets no end, so the loop is still running after five seconds.
  meta.PlayMetaSfx(MetaEditorSfxType::CompIdle, true, 0.0f, 0.0f);
  RunFor(5.0);
  EXPECT_TRUE(IsPlaying(*items.MetaSFX.compIdle));

  // A sound that does not loop ends by itself and is never stopped by its duration.
  meta.PlayMetaSfx(MetaEditorSfxType::Cat, false, 0.5f, 0.0f);
  EXPECT_FALSE(Recorder().EventsOf("cat").front().loop);
  RunFor(1.0);
  // The clip is 0.8 long and the duration given was 0.5. It ran to its own end, recorded as End,
  // and was not cut off with a Stop.
  EXPECT_EQ(Recorder().Count(AudioEventType::End, "cat"), 1u);
  EXPECT_EQ(Stops("cat"), 0u);

  Recorder().Clear();
  // None and a number beyond the known kinds are ignored without an error, unlike a known kind
  // with an empty entry below.
  meta.PlayMetaSfx(MetaEditorSfxType::None, true, 1.0f, 0.0f);
  meta.PlayMetaSfx(static_cast<MetaEditorSfxType>(43), true, 1.0f, 0.0f);
  EXPECT_TRUE(Recorder().Events().empty());
  // A kind whose entry is empty reaches the manager as an absent item.
  EXPECT_THROW(meta.PlayMetaSfx(MetaEditorSfxType::LoudThunder, false, 0.0f, 0.0f), std::logic_error);
}

TEST_F(SfxManagersTest, StopAllStopsTheMapMusicButNotTheStorySounds) {
  auto& meta = Get<MetaSfxManager>();
  const AudioItem& music = *items.Music.CoreMusic;
  meta.PlayMusic(&music);
  // Starting the same item twice enters it in the set once, so StopAll stops it once.
  meta.PlayMusic(&music);
  meta.PlayMetaSfx(MetaEditorSfxType::CompIdle, true, 0.0f, 0.0f);
  meta.StopAll();
  RunFor(Fade * 2);
  EXPECT_EQ(Stops("coreMusic"), 1u);
  EXPECT_TRUE(IsPlaying(*items.MetaSFX.compIdle));
  // The set is empty now: a second StopAll stops nothing.
  meta.StopAll();
  RunFor(Fade * 2);
  EXPECT_EQ(Stops("coreMusic"), 1u);
}

TEST_F(SfxManagersTest, CollisionsOfOneKindAreThrottled) {
  auto& mini = Get<MiniGameSfxManager>();
  mini.Initialize();
  EXPECT_TRUE(IsPlaying(*items.MiniGameSFX.gameplayMusic));

  mini.OnItemCollision(MiniGameItemType::Coin, 0.5f);  // too soft
  EXPECT_EQ(Plays("coinCollision"), 0u);
  mini.OnItemCollision(MiniGameItemType::Coin, 2.0f);
  // Moves time on by one frame, so the two hits do not fall on the same instant. Both still play;
  // the hit after the next frame is the first to be held back.
  harness.Frame();
  mini.OnItemCollision(MiniGameItemType::Coin, 2.0f);
  EXPECT_EQ(Plays("coinCollision"), 2u);
  harness.Frame();
  mini.OnItemCollision(MiniGameItemType::Coin, 2.0f);  // inside the pause of 0.1 to 0.2 seconds
  EXPECT_EQ(Plays("coinCollision"), 2u);
  // 0.25 seconds is longer than the longest pause of 0.2, so the next hit plays whichever pause
  // was drawn.
  RunFor(0.25);
  mini.OnItemCollision(MiniGameItemType::Coin, 2.0f);
  EXPECT_EQ(Plays("coinCollision"), 3u);

  // Stone sounds as coal; its throttle is its own kind's.
  mini.OnItemCollision(MiniGameItemType::Stone, 2.0f);
  mini.OnItemCollision(MiniGameItemType::Coal, 2.0f);
  EXPECT_EQ(Plays("coalCollision"), 2u);
  // A kind without a sound has no throttle record either.
  EXPECT_EQ(mini.GetAudioInfo(MiniGameItemType::None), nullptr);
}

TEST_F(SfxManagersTest, TheMiniGameResultStopsItsMusic) {
  auto& mini = Get<MiniGameSfxManager>();
  mini.Initialize();
  mini.OnPinInteraction();
  EXPECT_EQ(Plays("pinInteraction"), 1u);
  mini.OnGameOver(true);
  EXPECT_EQ(Plays("miniGameWin"), 1u);
  // The result sound starts at once, while the music needs the fade before it is silent.
  RunFor(Fade * 2);
  EXPECT_FALSE(IsPlaying(*items.MiniGameSFX.gameplayMusic));
  mini.OnRestart();
  EXPECT_TRUE(IsPlaying(*items.MiniGameSFX.gameplayMusic));
  mini.OnGameOver(false);
  EXPECT_EQ(Plays("miniGameLose"), 1u);
  // Called right after the losing result with no time in between, so it meets music that may still
  // be fading. After the wait nothing of it may be left playing.
  mini.Dispose();
  RunFor(Fade * 2);
  EXPECT_FALSE(IsPlaying(*items.MiniGameSFX.gameplayMusic));
}

}  // namespace
}  // namespace tilvane::app
