// An engine, a sound catalogue of short clips and the audio objects wired as the application wires them: the
// manager on its own object, a small pool of players under it and the player factory taken from the pool.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerItem.h"
#include "app/audio/AudioManagerPool.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "platform/async/Scheduler.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipCatalogue.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "support/HarnessTest.h"

namespace tilvane::app {

// Players made under the manager's object, as the composition root makes them from their template.
class TestPlayerMaker final : public di::detail::ItemMaker<AudioManagerItem> {
 public:
  // Keeps references, so the container and the parent transform must outlive the maker.
  TestPlayerMaker(di::DiContainer& container, engine::Transform& parent) : _container(container), _parent(parent) {}
  AudioManagerItem* Make() override {
    // The batch lives until Make returns, so creating, parenting, switching off and injecting the
    // player all happen within it.
    engine::Engine::ActivationBatch batch(engine::Engine::Current());
    engine::GameObject& object = engine::GameObject::Create("AudioManagerItem");
    object.transform().SetParent(&_parent);
    auto& player = object.AddComponent<AudioManagerItem>();
    // The player is handed over inactive, as an idle one waiting to be taken. Injection comes
    // after this, so it runs on an object already switched off.
    object.SetActive(false);
    _container.Inject(player);
    return &player;
  }

 private:
  di::DiContainer& _container;
  engine::Transform& _parent;
};

// The clip is looked up at once, so the catalogue must be installed before this is called. Store
// the result in a variable that outlives its use: the manager tells sounds apart by the item's
// address, not by its clip.
inline AudioItem Sound(const std::string& clip, AudioOutputType type, bool repeat = false, float volume = 1.0f) {
  AudioItem item;
  item.Name = clip;
  item.Clip = audio::AudioClip::Find(clip);
  item.Volume = volume;
  item.IsRepeat = repeat;
  item.AudioOutputType = type;
  return item;
}

class AudioFixture : public testing::HarnessTest {
 protected:
  // In seconds. Tests wait Fade / 2 = 0.25 to look at a fade midway and Fade * 2 = 1.0 to be well
  // past its end.
  static constexpr float Fade = 0.5f;

  // The scheduler, the audio output, the clip catalogue and the random source are shared by the
  // whole process, so they are put into a known state before any object is made.
  AudioFixture() {
    async::Scheduler::Main().Reset();
    audio::AudioOutput::Reset();
    // The numbers are clip lengths. Tests rely on some of them: "cat" at 0.8 has ended after a
    // second, and "compIdle" at 1 can only last longer by looping.
    audio::AudioClipCatalogue::SetShared(audio::AudioClipCatalogue::Parse(
        R"({"clips": {"metaMusic": 30, "coreMusic": 30, "coreNLMusic": 30, "click": 0.1, "giftBox": 0.3,
                      "holdItem": 1, "balloon": 0.4, "wall": 0.4, "ceramic": 0.4, "ivy": 0.4, "cannedFish": 0.4,
                      "cherryJelly": 0.4, "match": 0.2, "rocket": 0.5, "compIdle": 1, "cat": 0.8,
                      "coinCollision": 0.1, "coalCollision": 0.1, "gameplayMusic": 20, "miniGameWin": 1,
                      "miniGameLose": 1, "voice": 1, "pinInteraction": 0.2}})"));
    // A fixed seed makes random choices the same on each run.
    core::Random::Shared().Seed(7);
    {
      // The inner block ends the batch before the manager is used below, with both components
      // already made.
      engine::Engine::ActivationBatch batch(harness.Engine());
      manager = &engine::GameObject::Create(AudioManager::ObjectName).AddComponent<AudioManager>();
      coroutines = &engine::GameObject::Create("Coroutines").AddComponent<CoroutineHandler>();
    }
    manager->SetAudioFadeOutDuration(Fade);
    container.Bind<AudioManager>().FromInstance(*manager);
    container.Bind<CoroutineHandler>().FromInstance(*coroutines);
    container.Bind<AudioItems>().FromInstance(items);
    container.Bind<CoreMetaData>().AsSingle();
    // Two prepared players are fewer than some tests need, which makes the pool grow. The maker
    // reads manager when it is called, so the manager must exist before the pool makes a player.
    container.BindMemoryPool<AudioManagerPool>().WithInitialSize(2).FromMaker(
        [this](di::DiContainer& c) { return std::make_unique<TestPlayerMaker>(c, manager->transform()); });
    container.BindFactory<AudioManagerItem::Factory>().FromPool<AudioManagerPool>();
    // Comes last, when the bindings the manager may ask for are all in place.
    container.Inject(*manager);
  }
  // Clears the shared state again, so that this test's clips, recorded events and scheduled work
  // do not reach the next test in the process.
  ~AudioFixture() override {
    audio::AudioClipCatalogue::Reset();
    audio::AudioOutput::Reset();
    async::Scheduler::Main().Reset();
  }

  audio::AudioRecorder& Recorder() { return audio::AudioOutput::Recorder(); }
  std::size_t Plays(const std::string& clip) { return Recorder().Count(audio::AudioEventType::Play, clip); }
  std::size_t Stops(const std::string& clip) { return Recorder().Count(audio::AudioEventType::Stop, clip); }
  // Also false when no player holds the item, so a false answer alone does not tell a stopped
  // sound from one that never started.
  bool IsPlaying(const AudioItem& item) {
    AudioManagerItem* player = manager->FindCurrentAudioManagerItem(&item);
    return player != nullptr && player->Source().IsPlaying();
  }
  void RunFor(double seconds) { harness.RunFor(seconds); }

  // Bound as this very object, so entries that a derived constructor fills in after the binding
  // are still seen. It is declared before the container and therefore outlives it.
  AudioItems items;
  di::DiContainer container;
  AudioManager* manager = nullptr;
  CoroutineHandler* coroutines = nullptr;
};

}  // namespace tilvane::app
