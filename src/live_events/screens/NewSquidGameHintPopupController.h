// The second mission league's hint popup: the time left, the bonus for doing every mission, and a card for
// each of the day's missions still to do (cards without a destroy action). Opening it marks the hint as
// shown; the info button fades it out while the info popup is open; any close enters the league's map
// state. The league's opener never chooses it while `CanShowHintPopup` answers false. Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "live_events/screens/MissionLeagueSmallPopups.h"
#include "live_events/screens/NewSquidGameMissionsTab.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class IMissionLeagueMapFlow;
class NewSquidGameScreenData;

class NewSquidGameHintPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewSquidGameHintPopupController*> {};
  static constexpr float FadeDuration = 0.2f;

  void Inject(di::Injector& in) override;

  ui::TimerController* timerController = nullptr;
  gui::Text* descriptionText = nullptr;
  app::LocalizationEntry descriptionString;
  engine::GameObject* cardsContainer = nullptr;
  float scale = 1.0f;
  gui::Button* infoButton = nullptr;
  gui::Button* continueButton = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;

  void OnInfoButtonClicked();
  const std::vector<NewSquidGameMissionCardController*>& Cards() const { return _cards; }

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FadeTo(float alpha, std::function<void()> onComplete);

  NewSquidGameScreenData* _data = nullptr;
  NewSquidGameMissionCardController::Factory* _cardFactory = nullptr;
  NewSquidGameInfoPopupController::Factory* _infoFactory = nullptr;
  IMissionLeagueMapFlow* _flow = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  rx::CompositeDisposable _subscriptions;
  std::vector<NewSquidGameMissionCardController*> _cards;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::live_events
