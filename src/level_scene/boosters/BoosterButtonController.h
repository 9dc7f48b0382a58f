// One in-level booster button under the board (glove, sledgehammer or hammer). It shows the stock, a plus
// sign when the stock is empty, or the lock below the unlock level. A tap on a locked button toggles its
// lock description; with any booster armed a tap disarms it (and arms nothing); otherwise, only while the
// level is being played, it arms this booster, or with no stock offers to buy one, a purchase then arming
// it. Any press on the screen closes the other buttons' descriptions.
#pragma once
#include <string>
#include <vector>

#include "board/model/core/Booster.h"
#include "economy/screens/BuyItemPopupController.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace tilvane::app {
class CoreMetaData;
struct DesignConfigs;
}  // namespace tilvane::app
namespace tilvane::board {
class BoosterActivationHandler;
class LevelModel;
class SessionBoosterData;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CoreGameStateManager;

class BoosterButtonController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  board::Booster boosterType = board::Booster::Hammer;
  gui::Text* countText = nullptr;
  gui::Button* button = nullptr;
  engine::GameObject* countFrame = nullptr;
  engine::GameObject* plusButton = nullptr;
  engine::GameObject* lockMask = nullptr;
  gui::Button* lockDescriptionButton = nullptr;
  std::vector<BoosterButtonController*> otherButtons;
  // Takes the unlock level as {0}.
  std::string descriptionString = "Unlocks at level {0}";
  gui::Text* lockDescriptionText = nullptr;
  engine::GameObject* lockDescription = nullptr;
  std::string hardLevelBackground;
  std::string superHardLevelBackground;
  gui::Image* backgroundImage = nullptr;

  void OnClick();
  void OnLockDescriptionClick();
  void HideLockDescription();
  // Stock n: the count, the plus sign, the lock and the background by the level's difficulty (a
  // difficulty outside Normal..SuperHard throws std::out_of_range).
  void Refresh(int count);

  int Count() const;
  int UnlockLevel() const;
  bool IsUnlocked() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HideOtherDescriptions();

  CoreGameStateManager* _coreGameStateManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
  board::LevelModel* _levelModel = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::BoosterActivationHandler* _boosterActivationHandler = nullptr;
  economy::BuyItemPopupController::Factory* _buyItemPopupFactory = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  board::SessionBoosterData* _sessionBoosterData = nullptr;
  std::string _defaultBackground;
  rx::Subscription _countSubscription;
  core::Event<>::Id _pointerDown = 0;
};

}  // namespace tilvane::level
