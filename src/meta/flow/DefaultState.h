// The idle map, and the one place where the map decides what to show by itself: a message left for the map
// (a level that could not be played says why) at once, then queued popups, otherwise one automatic action. Its entry plays the map's preload sound on the first entry of a scene
// load, and does nothing more in the general isolate mode. The look for something to show runs on without
// holding up the state change, and ends with the scene.
#pragma once
#include "app/services/IStateEntity.h"
#include "meta/flow/SceneRoutines.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
class CoreMetaData;
class IsolateModeManager;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::ui {
class UIMessageManager;
}
namespace tilvane::economy {
class ShopData;
}

namespace tilvane::meta {

class AutomaticActionManager;
class DayManager;
class MetaGameStateManager;
class MetaSceneData;
class MetaTaskManager;
class PopupManager;

class DefaultState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override {}

 private:
  async::Task<> CheckForShowingPopup();

  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  AutomaticActionManager* _automaticActionManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  economy::ShopData* _shopData = nullptr;
  MetaTaskManager* _taskManager = nullptr;
  DayManager* _dayManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  SceneRoutines _routines{"DefaultState"};
};

}  // namespace tilvane::meta
