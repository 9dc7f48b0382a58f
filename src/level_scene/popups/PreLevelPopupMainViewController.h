// The content of the pre-level popup: the level's number and goals, the Play button, the power-up buttons'
// container (where the map's power-up tutorial starts) and, in layouts that have it, the extra-move advert
// button and the NL coin reward. It reads the level from the popup it sits in (an IPreLevelPopupController
// among its parents) when it starts, so the popup's context is already in place.
//
// The advert button shows only while the pre-level extra-move advert can play; once watched it gives way
// to the extra-move badge (the move itself is granted by the advert service for the next level).
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "level_scene/popups/TargetIconController.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
struct NLConfigs;
}
namespace tilvane::economy {
class AdNetworkManager;
class PreLevelPopupAdController;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class IPowerUpTutorial;

class IPreLevelPopupController;

class PreLevelPopupMainViewController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* TutorialAnimation = "level7_tutorial";

  void Inject(di::Injector& in) override;

  // Set by the template.
  app::CoreLevelContext coreLevelContext = app::CoreLevelContext::Main;
  gui::Text* levelNumberText = nullptr;
  engine::Transform* goalsContainer = nullptr;
  engine::Transform* buttonsContainer = nullptr;
  gui::Button* playButton = nullptr;
  gui::Button* adButton = nullptr;          // absent in layouts without the advert
  engine::GameObject* extraMoveBadge = nullptr;
  gui::Text* nlRewardText = nullptr;        // NL layouts only
  engine::GameObject* nlRewardFrame = nullptr;

  gui::Button* GetPlayButton() const { return playButton; }
  const std::vector<TargetIconController*>& GoalIcons() const { return _goalIcons; }
  // The advert completed: the button goes, the badge shows.
  void OnExtraMoveAdWatched();

 protected:
  void Start() override;

 private:
  void SetupAdButton();

  ui::UIEventManager* _uiEventManager = nullptr;
  TargetIconController::Factory* _targetIconFactory = nullptr;
  app::NLConfigs* _nlConfigs = nullptr;
  IPowerUpTutorial* _tutorialManager = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  economy::PreLevelPopupAdController* _adController = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  IPreLevelPopupController* _popup = nullptr;
  std::vector<TargetIconController*> _goalIcons;
};

}  // namespace tilvane::level
