// Choosing to play the next main level: lives, the rainbow advert, the mini game and the lucky bet are
// looked at in turn, then the pre-level popup of the level's difficulty opens. Leaving the state closes the
// popup it opened, through an alive-checked handle, unless that popup already closed itself.
#pragma once
#include "app/services/IStateEntity.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::economy {
class AdNetworkManager;
class LifeManager;
}  // namespace tilvane::economy
namespace tilvane::level {
class LevelModelManager;
class LuckyBetPopupFactory;
class MiniGameManager;
class MiniGamePreLevelPopupFactory;
class PreLevelPopupFactory;
}  // namespace tilvane::level
namespace tilvane::storage {
class MonetizationEventsData;
class PlayerPrefsManager;
}  // namespace tilvane::storage
namespace tilvane::ui {
class PopupController;
}

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class PopupManager;

class LevelStatusState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // Opens the pre-level popup of the current main level's difficulty.
  void MakePreLevelPrefab();
  // The popups' close callback: back to Default unless something else already left the state.
  void OnClosePopup();

  ui::PopupController* CurrentPopup() const { return _currentPopup.Get(); }

 private:
  // Remembers the popup it opened; when none could be made, the map goes back to Default.
  void Hold(ui::PopupController* popup);
  bool ShouldOfferLuckyBet() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  level::LevelModelManager* _levelModelManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  level::MiniGameManager* _miniGameManager = nullptr;
  level::LuckyBetPopupFactory* _luckyBetFactory = nullptr;
  level::PreLevelPopupFactory* _normalPreLevelFactory = nullptr;
  level::PreLevelPopupFactory* _hardPreLevelFactory = nullptr;
  level::PreLevelPopupFactory* _superHardPreLevelFactory = nullptr;
  level::MiniGamePreLevelPopupFactory* _miniGamePreLevelFactory = nullptr;
  storage::MonetizationEventsData* _monetizationData = nullptr;
  engine::Ref<ui::PopupController> _currentPopup;
};

}  // namespace tilvane::meta
