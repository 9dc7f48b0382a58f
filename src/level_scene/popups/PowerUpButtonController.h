// One power-up button of the pre-level popup: switches a power-up on or off for the coming level, offers to
// buy one when the player has none, shows the lock below the unlock level and, while an infinite power-up
// runs, a ribbon with its remaining time. The choice lives in PreLevelData, not in the button.
//
// Taps are ignored for the advert's rainbow and for the power-up the hint gave free (neither can be
// switched off), and while the power-up is infinite.
#pragma once
#include <string>
#include <vector>

#include "app/config/PowerUpType.h"
#include "app/config/CoreLevelContext.h"
#include "economy/screens/BuyItemPopupController.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
struct DesignConfigs;
class PreLevelData;
}  // namespace tilvane::app
namespace tilvane::economy {
class PowerUpsManager;
}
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

namespace tilvane::level {

class PowerUpButtonController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* IconAnimation = "selected";

  void Inject(di::Injector& in) override;

  // "{0}h" or "{0}m" for the remaining time: whole minutes, truncated, plus one.
  static std::string RemainingTimeText(long long remainingSeconds);

  // Set by the template.
  app::PowerUpType powerUpType = app::PowerUpType::BombBlaster;
  app::CoreLevelContext coreLevelContext = app::CoreLevelContext::Main;
  std::string defaultSprite;
  std::string selectedSprite;
  std::string lockModeBackground;
  std::string unlockModeBackground;
  std::vector<PowerUpButtonController*> otherButtons;
  std::string lockedDescriptionFormat = "Unlocks at level {0}";
  gui::Button* button = nullptr;
  gui::Button* lockDescriptionButton = nullptr;
  gui::Image* buttonImage = nullptr;
  gui::Image* backgroundImage = nullptr;
  gui::Text* countText = nullptr;
  gui::Text* infiniteText = nullptr;
  gui::Text* lockDescriptionText = nullptr;
  engine::GameObject* countFrame = nullptr;
  engine::GameObject* plusIcon = nullptr;
  engine::GameObject* tickIcon = nullptr;
  engine::GameObject* selectionEffects = nullptr;
  engine::GameObject* lockMask = nullptr;
  engine::GameObject* infiniteRibbon = nullptr;
  engine::GameObject* topCanvas = nullptr;
  engine::GameObject* lockDescription = nullptr;
  std::vector<anim::SkeletonAnimation*> icons;

  void OnClick();
  void OnLockDescriptionClick();
  void Refresh();
  void HideSelectionEffects();
  void HideLockDescription();

  int Count() const;
  int UnlockLevel() const;
  bool IsUnlocked() const;
  bool IsActive() const;
  bool IsInfinite() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void Show(engine::GameObject* object, bool shown);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::PreLevelData* _preLevelData = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
  economy::PowerUpsManager* _powerUpsManager = nullptr;
  economy::BuyItemPopupController::Factory* _buyItemPopupFactory = nullptr;
  rx::Subscription _countSubscription;
  bool _isIconAnimationSet = false;
  long long _shownRemainingSeconds = -1;
};

}  // namespace tilvane::level
