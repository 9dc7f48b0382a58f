// The medal banner of medal-race levels: it shows the medal the level still pays by the losses in it (gold,
// then silver, bronze and, from the third loss on, the fourth medal), slides in from `startPos` to `endPos`,
// and slides back three seconds after it set off, freeing the input it blocked. Outside an active medal-race
// level the banner removes itself.
#pragma once
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::live_events {
class MedalRaceManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class MedalRaceMessageController : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  engine::GameObject* goldMedal = nullptr;
  engine::GameObject* silverMedal = nullptr;
  engine::GameObject* bronzeMedal = nullptr;
  engine::GameObject* forthMedal = nullptr;
  engine::GameObject* messageObject = nullptr;
  engine::GameObject* closeBlocker = nullptr;
  engine::Vector3 startPos;
  engine::Vector3 endPos;
  board::AnimationConfig animationConfig;

  void Inject(di::Injector& in) override;

 private:
  void Activate();

  app::CoreMetaData* _coreMetaData = nullptr;
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::level
