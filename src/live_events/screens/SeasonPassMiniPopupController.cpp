/*
 * Runs the small golden ticket advert for either pass. The base class does all the work, while the
 * two subclasses supply the manager and the id of the purchase popup's factory. Start caches the
 * pass and its data and subscribes to both; Release undoes that.
 */
#include "live_events/screens/SeasonPassMiniPopupController.h"

#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void BasePassMiniPopupController::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).OptionalWithId(PurchaseFactoryId(), _purchasePopupFactory);
}

// Release also runs from OnDestroy; the cleared _data makes the second call harmless. It uses the
// cached _pass because GetManager is pure virtual here, and the subclass is already gone when this
// destructor runs.
BasePassMiniPopupController::~BasePassMiniPopupController() { Release(); }

void BasePassMiniPopupController::Start() {
  _pass = GetManager();
  // Leaving here keeps _data null, which tells Release that no event handlers were added.
  if (!_pass || !_pass->GetData()) return;
  _data = _pass->GetData();
  if (eventTimer)
    _timerSubscription = _pass->RemainingTime.Subscribe([this](const auto& remaining) { eventTimer->Setup(remaining); });
  if (_uiEventManager) _uiEventManager->SetButtonListener(button, [this] { OpenPurchasePopup(); });
  _ticketSubscription = _data->IsGoldenTicketPurchased.Add([this] {
    if (_data->IsSeasonPassGoldenTicketPurchased()) Remove();
  });
  _activationSubscription = _pass->OnActivationStateChange.Add([this] {
    if (!_pass->CanShowPurchasePopups()) Remove();
  });
}

void BasePassMiniPopupController::OpenPurchasePopup() {
  if (_purchasePopupFactory) _purchasePopupFactory->Create();
}

// Hiding leaves the object and its subscriptions in place until Release.
void BasePassMiniPopupController::Remove() { gameObject().SetActive(false); }

void BasePassMiniPopupController::OnDestroy() { Release(); }

void BasePassMiniPopupController::Release() {
  _timerSubscription = {};
  if (!_data) return;
  _data->IsGoldenTicketPurchased.Remove(_ticketSubscription);
  _pass->OnActivationStateChange.Remove(_activationSubscription);
  _data = nullptr;
}

void SeasonPassMiniPopupController::Inject(di::Injector& in) {
  BasePassMiniPopupController::Inject(in);
  in.Optional(_seasonPassManager);
}
BaseSeasonPassManager* SeasonPassMiniPopupController::GetManager() { return _seasonPassManager; }

void RewardPassMiniPopupController::Inject(di::Injector& in) {
  BasePassMiniPopupController::Inject(in);
  in.Optional(_rewardPassManager);
}
BaseSeasonPassManager* RewardPassMiniPopupController::GetManager() { return _rewardPassManager; }

}  // namespace tilvane::live_events
