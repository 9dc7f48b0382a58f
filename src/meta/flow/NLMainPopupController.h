// The NL event's main popup: the leaderboard's rows (the event's mixed list, else the player's own row, made
// from the player's name before the first scores come), the ticket bar with the tickets left and the play
// button (NLPlayButtonController). Its first opening while the event runs walks through them with the NL
// tutorial, unless another tutorial holds the map.
#pragma once
#include <vector>

#include "meta/flow/MapPopupControllers.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::gui {
class Button;
class RectTransform;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class NLManager;
class NLTicketManager;
}  // namespace tilvane::live_events

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class TutorialManager;

class NLMainPopupController final : public TitledPopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NLMainPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::RectTransform* recordsContainer = nullptr;
  gui::RectTransform* ticketBar = nullptr;
  gui::Text* ticketText = nullptr;
  gui::Button* playButton = nullptr;

  const std::vector<live_events::LeaderboardRecordController*>& Records() const { return _records; }

 protected:
  void Start() override;

 private:
  void ShowRecords();

  live_events::NLManager* _nlManager = nullptr;
  live_events::NLTicketManager* _tickets = nullptr;
  live_events::LeaderboardRecordController::Factory* _recordFactory = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  std::vector<live_events::LeaderboardRecordController*> _records;
};

}  // namespace tilvane::meta
