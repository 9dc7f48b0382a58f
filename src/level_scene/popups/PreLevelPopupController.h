// The last screen before a level: its number and goals, up to three power-ups for it, the extra-move
// advert, and Play. Opened from the map for a new attempt and from the level scene for a retry; one
// controller drives every layout.
//
// When made, the rope hangs the events of the popup's context, the lucky-bet badge sets itself up, and the
// knight race's mini popup, else the space race's, takes the character's place while that race runs for the
// context; with neither, the character shows, and only then does a retry show the character losing a heart.
//
// Play: for a medal-race level the chosen boosters' price is paid first (too few coins opens the shop on
// the medal-race source and the popup stays). On the map the level starts; in a level (a retry) it starts
// again only with a life or an infinite life, else the level scene shows the lives popup. Play elsewhere
// does nothing. Closing without Play runs the opener's action and takes back a hint's unused power-up.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "level_scene/popups/IPreLevelPopupController.h"
#include "platform/di/IInjectable.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoreMetaData;
class IGameStateManager;
struct MedalRaceConfig;
class PreLevelData;
}  // namespace tilvane::app
namespace tilvane::economy {
class LifeManager;
class LuckyBetBadgeController;
class ResourceManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::live_events {
class KnightRaceManager;
class MedalRaceManager;
class RopeController;
class SpaceRaceManager;
}  // namespace tilvane::live_events
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class CoreSceneStateManager;
class HintUsePowerUpManager;
class LevelModelManager;
class PowerUpButtonController;
class PreLevelLostHeartController;

class PreLevelPopupController : public ui::PopupController, public IPreLevelPopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  live_events::RopeController* rope = nullptr;
  economy::LuckyBetBadgeController* luckyBetBadge = nullptr;  // a badge off the rope, when the layout has one
  std::vector<PowerUpButtonController*> powerUpButtons;
  engine::GameObject* characterContainer = nullptr;
  engine::GameObject* knightRaceMiniPopup = nullptr;
  engine::GameObject* spaceRaceMiniPopup = nullptr;
  PreLevelLostHeartController* lostHeart = nullptr;

  app::CoreLevelContext GetCoreLevelContext() const { return _coreLevelContext; }
  bool IsPlayPressed() const { return _isPlay; }
  // A race's mini popup shows in place of the character.
  bool IsMiniPopupShown() const { return _isMiniPopupShown; }

  void OnPlayButtonClick() override;
  std::optional<board::LevelModelData> GetLevelModel() override;
  std::string GetVisualLevelNumber() override;
  int GetLevelNumber() const;
  void ShowSadCharacterLoseHeart();

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override;

 protected:
  void Awake() override;

 private:
  app::CoreLevelContext _coreLevelContext = app::CoreLevelContext::Main;
  std::function<void()> _onClose;
  bool _isPlay = false;
  bool _isMiniPopupShown = false;

  app::IGameStateManager* _gameStateManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::MedalRaceConfig* _medalRaceConfig = nullptr;
  live_events::MedalRaceManager* _medalRaceManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  HintUsePowerUpManager* _hintUsePowerUpManager = nullptr;
  app::PreLevelData* _preLevelData = nullptr;
  LevelModelManager* _levelModelManager = nullptr;
  live_events::KnightRaceManager* _knightRaceManager = nullptr;
  live_events::SpaceRaceManager* _spaceRaceManager = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;  // only in the level scene
};

}  // namespace tilvane::level
