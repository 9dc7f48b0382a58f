// The popup of a second-generation event. When made it takes the popup to show from LiveEventPopupsManager
// (the one asked for, else the next automatic one); with none it shows nothing and closes. Its texts are the
// popup's (the string-table entry of its localized key, else its plain text); the main button runs OnButtonClick, the popup's
// button action and closes the popup; the info button opens the event's info popup and closes this one. At
// most every 0.25 s the timer shows the event's remaining time. An event that keeps a leaderboard shows its
// last lines under the text, one LeaderboardRecordController each: the mixed list when there is one, else the
// top lines followed by the lines around the player.
#pragma once
#include <optional>

#include <vector>

#include "live_events/LiveEventPopupsManager.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}
namespace tilvane::app {
class StringDatabase;
}

namespace tilvane::live_events {

class LiveEventPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LiveEventPopupController*> {};
  static constexpr float TimerInterval = 0.25f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* textRTLTMP = nullptr;
  gui::Image* imageSpriteRenderer = nullptr;
  gui::Text* timerController = nullptr;
  gui::Button* button = nullptr;
  gui::Button* infoButton = nullptr;
  gui::Text* buttonRTLTMP = nullptr;
  engine::GameObject* recordsContainer = nullptr;

  const std::vector<LeaderboardRecordController*>& Records() const { return _records; }

  const std::optional<LiveEventPopupsManager::Entry>& Shown() const { return _shown; }

  void OnButtonClickAction();
  void OnInfoButtonClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;
  void Update() override;
  virtual void OnButtonClick() {}

 private:
  void ShowTimer();
  void ShowRecords();

  LiveEventPopupsManager* _popups = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  LeaderboardRecordController::Factory* _recordFactory = nullptr;
  const app::StringDatabase* _strings = nullptr;
  std::vector<LeaderboardRecordController*> _records;
  std::optional<LiveEventPopupsManager::Entry> _shown;
  double _nextTimerUpdate = 0;
  bool _clicked = false;
};

}  // namespace tilvane::live_events
