// The squid-game event's screen on the map. A player banned from the leaderboards sees nothing; a player
// without a name is asked for one first, and the screen opens when that popup closes.
#pragma once
#include "app/services/IStateEntity.h"
#include "meta/flow/NameInputPopupController.h"
#include "platform/di/Injector.h"

namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::app {
class CoroutineHandler;
}

namespace tilvane::meta {

class MetaSceneData;
class NewSquidGameMetaManager;
class SquidGameMetaManager;

// The part both squid-game states share: the ban check and the name first.
class SquidGameStateBase : public app::IStateEntity {
 public:
  void Initialize() override;
  void Dispose() override {}

 protected:
  void InjectCommon(di::Injector& in) { in(_metaSceneData)(_playerPrefsManager)(_nameInputFactory); }
  virtual void MarkShown() = 0;
  virtual void OpenPopup() = 0;

  MetaSceneData* _metaSceneData = nullptr;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  NameInputPopupController::Factory* _nameInputFactory = nullptr;
};

class SquidGameState final : public SquidGameStateBase {
 public:
  void Inject(di::Injector& in) {
    InjectCommon(in);
    in(_metaManager);
  }

 private:
  void MarkShown() override;
  void OpenPopup() override;
  SquidGameMetaManager* _metaManager = nullptr;
};

// As the squid game, except that the screen opens three frames later.
class NewSquidGameState final : public SquidGameStateBase {
 public:
  static constexpr int OpenDelayFrames = 3;

  void Inject(di::Injector& in) {
    InjectCommon(in);
    in(_metaManager)(_coroutineHandler);
  }

 private:
  void MarkShown() override;
  void OpenPopup() override;
  NewSquidGameMetaManager* _metaManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::meta
