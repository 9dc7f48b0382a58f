/*
 * Shows the medal race's button while the event is in a phase that has a view, and turns a tap
 * into a message or the popup that fits the phase. Initialize follows the manager's remaining time
 * and may queue a hint, and OnDestroy ends what was subscribed. A queued hint or a running retry
 * can outlast the button, so each checks that it still exists before touching it.
 */
#include "live_events/screens/MedalRaceButtonController.h"

#include "app/config/MedalRaceConfig.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/IMedalRaceMapFlow.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "storage/MedalRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

void MedalRaceButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  // Any of these may stay null, so code that uses one must test it first.
  in.Optional(_medalRaceManager).Optional(_config).Optional(_playerPrefsManager).Optional(_flow).Optional(_messages).Optional(_hintFactory);
}

BaseLiveEventManager* MedalRaceButtonController::GetLiveEventManager() { return _medalRaceManager; }

void MedalRaceButtonController::Initialize() {
  if (_medalRaceManager == nullptr) return;
  Bind();
  _subscriptions.Add(_medalRaceManager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
    if (timerController) timerController->Setup(remaining);
  }));
  if (_flow && _medalRaceManager->CanShowHint() && !_flow->IsHintShown()) {
    const app::JobSpec spec = _config ? _config->hintJobSpec : app::JobSpec{};
    const engine::Ref<MedalRaceButtonController> self(this);
    // The job may run after the button has gone; `self` then yields null and the hint is neither
    // shown nor marked as shown.
    _flow->RegisterConsecutiveJob(
        [self] {
          if (MedalRaceButtonController* button = self.Get()) button->ShowHint();
        },
        spec);
  }
}

void MedalRaceButtonController::ShowHint() {
  // Marked before the checks, so a button hidden at this moment uses up its hint too.
  if (_flow) _flow->SetHintShown();
  if (_hintFactory == nullptr || !gameObject().ActiveInHierarchy()) return;
  MedalRaceHintController* hint = _hintFactory->Create();
  if (hint == nullptr) return;
  hint->transform().SetParent(&transform(), false);
  hint->transform().SetLocalPosition({0, 0, 0});
  hint->transform().SetLocalRotation(0.0f);
  hint->transform().SetLocalScale({1, 1, 1});
}

// The flag goes down first, so a retry that finishes between here and the object's deletion
// doesn't open a popup.
void MedalRaceButtonController::OnDestroy() {
  *_alive = false;
  _subscriptions.Dispose();
  EventButtonController::OnDestroy();
}

void MedalRaceButtonController::SetActiveState() {
  const MedalRaceManager* m = _medalRaceManager;
  const bool pre = m && m->IsEventPreActive();
  const bool active = m && m->IsEventActive();
  const bool post = m && m->IsEventPostActive();
  gameObject().SetActive(pre || active || post);
  // Active wins over the other two phases: if the manager reports both active and post-active,
  // only `activeMode` is shown.
  if (activeMode) activeMode->SetActive(active);
  if (preActiveMode) preActiveMode->SetActive(pre && !active);
  if (postActiveMode) postActiveMode->SetActive(post && !active);
}

void MedalRaceButtonController::OnClick() {
  if (_medalRaceManager == nullptr) return;
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  if (data && data->IsBanned()) {
    if (_messages) _messages->Show(ui::UIMessage::ShowYouAreBannedMessage, std::function<void()>{});
    return;
  }
  if (notifBadge) notifBadge->SetActive(false);
  if (_medalRaceManager->IsEventPreActive() && !_medalRaceManager->IsEventActive()) {
    if (_flow) _flow->ShowPreActivationPopup();
    return;
  }
  if (!_medalRaceManager->IsEventActive() && !_medalRaceManager->IsEventPostActive()) return;
  // Only a player who has joined needs the leaderboard. Joined without fetched data leads to the
  // error message and its retry; not joined opens the popup at once.
  if (_medalRaceManager->IsLeaderboardDataFetched || !_medalRaceManager->IsJoinedToTournament()) {
    ShowNamedPopup();
    return;
  }
  if (_messages == nullptr) return;
  // The retry outlives the button when the map goes meanwhile; it then only takes the overlay down.
  auto retry = [alive = std::weak_ptr<bool>(_alive), this, manager = _medalRaceManager, ui = UiEventManager] {
    if (ui) ui->StartLoading();
    // The overlay is taken down whether or not the button still exists; only the popup depends on
    // the token.
    manager->InitializeData([alive, this, ui] {
      if (ui) ui->FinishLoading();
      if (auto token = alive.lock(); token && *token) ShowNamedPopup();
    });
  };
  _messages->Show(ui::UIMessage::ShowMedalRaceButtonError, std::function<void()>(retry), std::function<void()>{});
}

void MedalRaceButtonController::ShowNamedPopup() {
  // The kind is read at this moment, so after a retry it reflects the newly loaded data.
  if (_flow && _medalRaceManager) _flow->ShowPopup(_medalRaceManager->GetCurrentPopupKind());
}

}  // namespace tilvane::live_events
