// The application's sound objects that board systems play through: the audio manager on its own object
// with one pooled player, the shipped sound catalogue and the board's sound manager, bound as the
// application binds them. Needs a running engine (the harness); the headless audio output records the
// plays.
#pragma once
#include <cstddef>
#include <string>

#include "app/audio/AudioItems.h"
#include "app/audio/AudioItemsInstaller.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerItem.h"
#include "app/audio/AudioManagerPool.h"
#include "app/audio/CoreSfxManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tilvane::board::testing {

class BoardAudio {
 public:
  static constexpr const char* PlayerTemplate = "Audio/AudioManagerItem";

  static void Bind(di::DiContainer& container) {
    if (!engine::Resources::HasTemplate(PlayerTemplate))
      engine::Resources::RegisterTemplate(PlayerTemplate,
                                          [](engine::GameObject& root) { root.AddComponent<app::AudioManagerItem>(); });
    container.BindMemoryPool<app::AudioManagerPool>().WithInitialSize(1).FromComponentInNewTemplate(PlayerTemplate);
    container.BindFactory<app::AudioManagerItem::Factory>().FromPool<app::AudioManagerPool>();
    container.Bind<app::AudioManager>().FromNewComponentOnNewGameObject(app::AudioManager::ObjectName);
    container.Bind<app::AudioItems>().FromProvider<app::AudioItems>(app::AudioItemsInstaller::FromAsset());
    container.Bind<app::CoreSfxManager>().AsSingle();
  }

  // How often the catalogue's match sound has started.
  static std::size_t MatchPlays(di::DiContainer& container) {
    const app::AudioItems& items = container.Resolve<app::AudioItems>();
    return audio::AudioOutput::Recorder().Count(audio::AudioEventType::Play, items.CoreSFX.match->Clip->Name());
  }
};

}  // namespace tilvane::board::testing
