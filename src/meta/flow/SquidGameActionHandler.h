// Opens the squid-game screen by itself while the event runs and the screen has not been shown in this map
// visit, once while the application runs; it comes back in the same run only while its feature has lifted
// that limit (on mission progress), and running takes the lift back.
#pragma once
#include <cstdint>
#include <typeindex>

#include "app/services/CoreMetaData.h"
#include "live_events/ActionHandler.h"
#include "live_events/SquidGameManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class SquidGameActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_squidGameManager)(_metaSceneData)(_coreMetaData)(_metaGameStateManager); }

  bool ShouldRun() override { return _squidGameManager->CheckEventActivation() && !_metaSceneData->IsSquidGameShown; }
  bool ShouldRunMoreThanOncePerSession() override { return _coreMetaData->ActionSessionLimitLifts.contains(std::type_index(typeid(*this))); }
  std::int32_t GetPriority() override { return 4; }

 protected:
  void OnRun() override {
    _metaGameStateManager->ChangeState(MetaSceneState::SquidGame);
    _coreMetaData->ActionSessionLimitLifts.erase(std::type_index(typeid(*this)));
  }

 private:
  live_events::SquidGameManager* _squidGameManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
};

}  // namespace tilvane::meta
