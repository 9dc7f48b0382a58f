// What the lives popup shows and how its buttons are wired, on the map (LivesPopupView) and in a level
// (CoreLivesPopupView, which has no free-lives buttons). The lives count follows the lives; the two timers
// follow the life manager's countdowns: the next life as "mm:ss", infinite lives as whole hours, minutes
// and seconds unpadded ("2:4:9"). The price is what the refill charges. Every template field may be absent.
// Main thread only.
#pragma once
#include <chrono>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::app {
class IsolateModeManager;
}
namespace tilvane::economy {
class LifeManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class RewardPassManager;
class SeasonPassManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::teams {
class TeamGeneralData;
class TeamPanelManager;
}  // namespace tilvane::teams
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class LivesPopupController;
class PopupManager;
class TaskListData;

class LivesPopupView : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  LivesPopupController* controller = nullptr;
  engine::GameObject* livesCountGameObject = nullptr;
  engine::GameObject* infiniteLifeIcon = nullptr;
  engine::GameObject* infiniteLifeTimer = nullptr;
  engine::GameObject* defaultLifeTimer = nullptr;
  gui::Text* livesCount = nullptr;
  gui::Text* chargeRemainingTime = nullptr;
  gui::Text* infiniteLifeRemainingTime = nullptr;
  gui::Text* price = nullptr;
  gui::Button* buyButton = nullptr;
  gui::Button* playButton = nullptr;
  gui::Button* getFreeLivesButton = nullptr;
  gui::Button* getFreeLivesButtonDownPage = nullptr;
  engine::GameObject* seasonPassPopupAddition = nullptr;
  // The reward pass's golden ticket advert, in the same place: shown only while the season pass's is not.
  engine::GameObject* rewardPassPopupAddition = nullptr;
  engine::GameObject* fullLivesText = nullptr;

  void Inject(di::Injector& in) override;
  void OnFreeLivesClick();

  // "mm:ss" of the time to the next life.
  static std::string ChargeText(std::chrono::seconds left);
  // Whole hours, the minutes part and the seconds part, unpadded: 2 h 4 min 9 s gives "2:4:9".
  static std::string InfiniteText(std::chrono::seconds left);

 protected:
  virtual bool IsLevelView() const { return false; }
  void Start() override;
  void OnDestroy() override;

 private:
  void Wire(gui::Button* button, void (LivesPopupView::*action)());
  void OnBuy();
  void OnPlay();

  ui::UIEventManager* _uiEventManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  PopupManager* _popupManager = nullptr;
  TaskListData* _taskListData = nullptr;
  teams::TeamGeneralData* _teamGeneralData = nullptr;
  teams::TeamPanelManager* _teamPanelManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  rx::CompositeDisposable _subscriptions;
};

class CoreLivesPopupView final : public LivesPopupView {
 protected:
  bool IsLevelView() const override { return true; }
};

}  // namespace tilvane::meta
