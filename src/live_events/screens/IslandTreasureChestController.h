// The island treasure's chest on the rope of the pre-level and win popups. Its bar shows the levels played
// of the treasure's range (one fewer on the win popup, whose win then fills the bar by one after 1.5 s, the
// count shaking). Its button shows how many levels are left, unless the treasure opens on this win. The win
// screen opens it: the chest leaves the rope for the middle, and once there its badge opens with the
// treasure's rewards (one to five; more open no badge), each reward on its anchor after the badge's delay,
// then the screen's callback runs. Subscriptions and delayed steps end with the view. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "live_events/screens/RopeItemController.h"
#include "platform/di/IInjectable.h"
#include "ui/kit/IslandTreasurePopupController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class IGameStateManager;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class Slider;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class IslandTreasureManager;

class IslandTreasureChestController : public RopeItemController, public di::IInjectable {
 public:
  static constexpr const char* MoveAnimation = "move_center";
  static constexpr const char* BadgeOpeningPrefix = "badge_opening_";
  static constexpr const char* BadgeIdlePrefix = "badges_idle_";
  static constexpr int BadgeTrack = 1;
  static constexpr int MaxBadgeItems = 5;
  static constexpr float FillDelay = 1.5f;
  static constexpr float FillDuration = 0.5f;
  static constexpr float MoveDuration = 1.0f;

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  anim::SkeletonAnimation* chest = nullptr;
  gui::Button* button = nullptr;
  gui::Slider* slider = nullptr;
  gui::Text* totalStepsText = nullptr;
  gui::Text* currentStepText = nullptr;
  engine::Transform* center = nullptr;
  std::vector<engine::Transform*> badgeBones;
  float itemScale = 1.0f;
  float badgeDelay = 0.4f;

  void OpenChest(std::function<void()> onChestOpenedCallback);
  void OnButtonClick();
  int ProgressCurrentStep() const { return _progressCurrentStep; }
  const std::vector<ui::ResourceItemController*>& BadgeItems() const { return _badgeItems; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetupProgressBar();
  void ShowStep();
  void OpenBadge();

  IslandTreasureManager* _islandTreasureManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::UiSfxManager* _sfx = nullptr;
  ui::ResourceItemController::Factory* _itemFactory = nullptr;
  ui::IslandTreasurePopupController::Factory* _popupFactory = nullptr;
  std::function<void()> _onChestOpenedCallback;
  std::vector<ui::ResourceItemController*> _badgeItems;
  int _progressCurrentStep = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::live_events
