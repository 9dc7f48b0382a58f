/*
 * Keeps one label in step with three team signals and with the opening and closing of the rating
 * page. OnEnable registers the handlers; OnDisable and OnDestroy both end in Unsubscribe, where
 * _subscribed keeps the signal part from running twice. Signals and direct callers alike set the
 * text through SetName.
 */
#include "teams/screens/TeamNameController.h"

#include <string>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/screens/TabViews.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

void TeamNameController::Inject(di::Injector& in) { in(_badWordsFilterManager)(_signalBus); }

void TeamNameController::SetName(std::string_view text) {
  if (_teamName == nullptr) return;
  // Without an injected filter the text is shown unchanged.
  const std::string shown =
      _badWordsFilterManager != nullptr ? _badWordsFilterManager->FindBadWordAndReplaceWithStar(text) : std::string(text);
  _teamName->SetPlainText(shown);
}

void TeamNameController::OnEnable() {
  if (_teamName != nullptr) _teamName->rightToLeft = true;
  // The flag stops a repeated enable from subscribing again and overwriting the handles that
  // Unsubscribe needs.
  if (_signalBus != nullptr && !_subscribed) {
    _created = _signalBus->Subscribe<TeamCreated>([this](const TeamCreated& s) { SetName(s.TeamName); });
    _edited = _signalBus->Subscribe<TeamEdited>([this](const TeamEdited& s) { SetName(s.TeamName); });
    _joined = _signalBus->Subscribe<TeamJoined>([this](const TeamJoined& s) { SetName(s.TeamName); });
    _subscribed = true;
  }
  // The page is optional and may be gone by now; Get() then gives null and the name simply stays
  // visible.
  if (TeamTabBaseController* tab = ratingTab.Get()) {
    _pageOpened = tab->PageOpened.Add([this] {
      if (_teamName != nullptr) _teamName->gameObject().SetActive(false);
    });
    _pageClosed = tab->PageClosed.Add([this] {
      if (_teamName != nullptr) _teamName->gameObject().SetActive(true);
    });
  }
}

void TeamNameController::OnDisable() { Unsubscribe(); }
void TeamNameController::OnDestroy() { Unsubscribe(); }

void TeamNameController::Unsubscribe() {
  if (_subscribed && _signalBus != nullptr) {
    _signalBus->Unsubscribe<TeamCreated>(_created);
    _signalBus->Unsubscribe<TeamEdited>(_edited);
    _signalBus->Unsubscribe<TeamJoined>(_joined);
  }
  _subscribed = false;
  // The page is looked up again, since it may have been destroyed after OnEnable.
  if (TeamTabBaseController* tab = ratingTab.Get()) {
    tab->PageOpened.Remove(_pageOpened);
    tab->PageClosed.Remove(_pageClosed);
  }
  _pageOpened = _pageClosed = 0;
}

}  // namespace tilvane::teams
