/*
 * Keeps the button's marks in step with the quest by running Refresh on two manager events. The
 * subscriptions are made in OnEnable and dropped in OnDisable, and an id of 0 means not
 * subscribed, so OnEnable can be called twice without doubling them.
 */
#include "live_events/screens/LavaQuestButtonController.h"

#include "live_events/LiveEventPopupsManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/LavaQuestData.h"

namespace tilvane::live_events {

void LavaQuestButtonController::Inject(di::Injector& in) {
  LiveEventHudButtonController::Inject(in);
  in.Optional(_manager).Optional(_popups);
}

// Covers an enable that came before the manager was injected, when OnEnable returned early.
void LavaQuestButtonController::Start() { OnEnable(); }

void LavaQuestButtonController::OnEnable() {
  if (!_manager) return;
  if (!_stateSubscription) _stateSubscription = _manager->OnStateChanged.Add([this] { Refresh(); });
  if (!_hudSubscription) _hudSubscription = _manager->shouldUpdateHud.Add([this] { Refresh(); });
  Refresh();
}

void LavaQuestButtonController::OnDisable() {
  if (!_manager) return;
  if (_stateSubscription) _manager->OnStateChanged.Remove(_stateSubscription);
  if (_hudSubscription) _manager->shouldUpdateHud.Remove(_hudSubscription);
  _stateSubscription = _hudSubscription = 0;
}

void LavaQuestButtonController::OnClick() {
  // A popup already in the list is left alone, so repeated taps do not register it again.
  if (_manager && _popups && !_popups->PopupOf(*_manager))
    _popups->RegisterPopup(*_manager, {}, _manager->GetPopupPriority());
}

void LavaQuestButtonController::Refresh() {
  if (!_manager) return;
  const bool over = _manager->IsMatchOver();
  if (resultMode) resultMode->SetActive(over);
  if (timer) timer->SetActive(!over);
  const storage::LavaQuestData* data = _manager->Data();
  // With level 3 reached and level 2 last seen the badge shows; once both are 3 it goes.
  const bool unseen = data && _manager->GetGameState() == LavaQuestManager::State::InCompetition &&
                      data->LastSeenLevel() != data->Level();
  if (notifBadge) notifBadge->SetActive(unseen);
}

}  // namespace tilvane::live_events
