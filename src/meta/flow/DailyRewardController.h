// The daily reward calendar: seven day cards, today's the card at the streak's place. Open lays today's
// rewards out in its box (the other cards shrink away); continue flies them to the HUD and only then grants
// them through DailyRewardManager::GrantDailyReward, which advances the streak, and closes. Open and
// continue each act once: the button is turned off by its first tap. Main thread only.
#pragma once
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class UiSfxManager;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::economy {
class DailyRewardManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class DayCardController;

class DailyRewardController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<DailyRewardController*> {};

  static constexpr float ContinueFadeSeconds = 0.2f;

  // Set by the template.
  std::vector<DayCardController*> dayCardControllers;  // days 1 to 7
  anim::SkeletonAnimation* decorations = nullptr;
  gui::Button* openButton = nullptr;
  gui::Button* continueButton = nullptr;
  engine::GameObject* continueCanvas = nullptr;
  engine::GameObject* blurOverlay = nullptr;
  std::vector<gui::CanvasGroup*> canvasGroups;

  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  void OnOpenClicked();
  void OnContinueClicked();
  // Today's card; null when the template has none at the streak's place.
  DayCardController* TodayCard() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::DailyRewardManager* _dailyRewardManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  std::vector<async::Task<>> _routines;
  bool _opened = false;
  bool _continued = false;
};

}  // namespace tilvane::meta
