// The exit confirmation of a level that has been played: the goals still missing and the question whether to
// leave, which costs what losing costs. The first confirm with live-event warnings to show slides the
// characters aside and shows them; later confirms step through them; the confirm after the last one leaves.
// Cancelling, or the level finishing while the popup is open, returns to the board.
#pragma once
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "board/model/data/AnimationConfig.h"
#include "board/model/data/Event.h"
#include "level_scene/popups/LosePopupController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::analytics {
class CoreLevelAnalyticsData;
}
namespace tilvane::board {
class TargetManager;
}
namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::economy {
class LifeManager;
}

namespace tilvane::level {

struct CoreSceneData;

class ExitPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ExitPopupController*> {};

  static constexpr const char* LoseAnimation = "lose";
  static constexpr const char* IdleAnimation = "idle";

  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::Transform* remainedTargetsContainer = nullptr;
  std::string remainedTargetLayout = "WithTotal";  // the missing-goal icons' layout id
  gui::Button* confirmButton = nullptr;
  gui::Button* cancelButton = nullptr;
  engine::Transform* characters = nullptr;
  // Degree is the x the characters slide to, Duration how long they take.
  board::AnimationConfig slideAnimation{.Duration = 0.4f, .Degree = -600.0f};
  anim::SkeletonAnimation* character = nullptr;
  gui::Text* descriptionText = nullptr;
  std::string description = "If you leave now, you will lose a life.";
  std::string infiniteLifeDescription = "Your lives are unlimited right now. Leave anyway?";

  const std::vector<RemainedTargetData>& RemainedTargets() const { return _remainedTargets; }
  bool WarningsShown() const { return _warningsShown; }

  void OnConfirmClick();
  void OnCancelClick();

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Leave();

  app::CoreLevelContext _context = app::CoreLevelContext::Main;
  board::GeneralLoseHandler* _loseHandler = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::LevelModel* _levelModel = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  analytics::CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  board::TargetManager* _targetManager = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  CoreSceneData* _coreSceneData = nullptr;
  WarningSystemManager* _warningSystemManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  std::vector<RemainedTargetData> _remainedTargets;
  RemainedTargetItemController::Factories _remainedTargetFactories{};
  board::Subscription _levelFinished;
  bool _warningsShown = false;
  bool _isLeaving = false;
  bool _isClosing = false;
};

}  // namespace tilvane::level
