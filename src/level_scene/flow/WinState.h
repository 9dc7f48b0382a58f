// The level is won: the popups take over, through the piggy bank's reward when the piggy bank is running,
// the level is a main one and the game is not in its iOS isolate mode, else straight to the win popup.
#pragma once
#include "app/services/IStateEntity.h"

namespace tilvane::app {
class CoreMetaData;
class IsolateModeManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class PiggyBankManager;
}

namespace tilvane::level {

class CoreSceneStateManager;

class WinState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override {}

 private:
  economy::PiggyBankManager* _piggyBankManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
};

}  // namespace tilvane::level
