// The races' map side for views made outside the map scene (the pre-level popup's mini popups): it forwards
// to the map scene's IRaceMapFlow while a map scene lives and has attached it, and drops every request
// otherwise. Application-wide; main thread only.
#pragma once
#include "live_events/screens/IRaceMapFlow.h"

namespace tilvane::live_events {

class RaceMapFlowRelay final : public IRaceMapFlow {
 public:
  // The map scene attaches its flow while it lives; it must detach it before it goes.
  void Attach(IRaceMapFlow* flow) { _flow = flow; }
  void Detach(const IRaceMapFlow* flow) {
    if (_flow == flow) _flow = nullptr;
  }
  bool IsAttached() const { return _flow != nullptr; }

  void ShowPopup(RaceKind race, RaceMapPopup popup) override {
    if (_flow) _flow->ShowPopup(race, popup);
  }
  void QueuePopupNext(RaceKind race, RaceMapPopup popup) override {
    if (_flow) _flow->QueuePopupNext(race, popup);
  }
  void GoToLevel() override {
    if (_flow) _flow->GoToLevel();
  }
  bool HasTutorial(RaceKind race) override { return _flow && _flow->HasTutorial(race); }
  void StartTutorial(RaceKind race, gui::RectTransform& popup, gui::RectTransform& infoButton,
                     std::function<void()> infoAction) override {
    if (_flow) _flow->StartTutorial(race, popup, infoButton, std::move(infoAction));
  }

 private:
  IRaceMapFlow* _flow = nullptr;
};

}  // namespace tilvane::live_events
