/*
 * Runs the card of a pass's final chest, with every widget derived from the state the pass manager
 * reports. Start wires the buttons and the hint, subscribes to the golden ticket purchase and
 * draws the card, so Inject has to come first. Collecting goes through the manager's
 * ClaimFinalChest, between fading the popup out and back in when there is one. The card is redrawn
 * after a claim and after a ticket purchase.
 */
#include "live_events/screens/BaseSeasonPassFinalChestController.h"

#include "app/config/SeasonPassBaseConfigs.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/SeasonPassTrackViews.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void BaseSeasonPassFinalChestController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

BaseSeasonPassFinalChestController::~BaseSeasonPassFinalChestController() { Unsubscribe(); }

void BaseSeasonPassFinalChestController::Start() {
  // Must be set before the OnEnable call below, which returns early without it.
  _started = true;
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(collectButton, [this] { OnCollect(); });
    _uiEventManager->SetButtonListener(cardButton, [this] {
      // The state is read at the click and not when the listener is set, so the answer fits the
      // card as it is now.
      const SeasonPassStepCardState state = State();
      if ((state == SeasonPassStepCardState::Locked || state == SeasonPassStepCardState::Unlocked) && hintController)
        hintController->ShowHint(SeasonPassCardHintType::Locked);
    });
    _uiEventManager->SetButtonListener(purchaseGoldenTicketButton, [this] {
      if (popupController) popupController->OnGoldenTicketClick();
    });
  }
  if (hintController) {
    BaseSeasonPassManager& pass = GetManager();
    const auto& packs = pass.GetConfig()->packs;
    // An index past the list gives the hint no items: with 3 packs, index 3 fails the size check.
    // A negative index would turn into a huge value in the cast and fail it too.
    const auto pack = static_cast<std::size_t>(pass.GetCurrentPackIndex());
    hintController->Initialize(popupHintController, app::RewardType::Chest, {},
                               pack < packs.size() ? packs[pack].finalChestItems : std::vector<app::ShopItem>{}, true,
                               false);
  }
  OnEnable();
  SetupCardState();
}

void BaseSeasonPassFinalChestController::OnEnable() {
  if (!_started || _subscribed) return;
  _subscribed = true;
  // The data is remembered so that Remove goes to the object Add was called on. The destructor
  // also unsubscribes, when the subclass's GetManager can no longer be called.
  _subscribedData = GetManager().GetData();
  _subscription = _subscribedData->IsGoldenTicketPurchased.Add([this] { SetupCardState(); });
}

void BaseSeasonPassFinalChestController::OnDisable() { Unsubscribe(); }
void BaseSeasonPassFinalChestController::OnDestroy() { Unsubscribe(); }

void BaseSeasonPassFinalChestController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  _subscribedData->IsGoldenTicketPurchased.Remove(_subscription);
}

SeasonPassStepCardState BaseSeasonPassFinalChestController::State() { return GetManager().GetFinalChestState(); }

void BaseSeasonPassFinalChestController::SetupCardState() {
  const SeasonPassStepCardState state = State();
  const bool owned = GetManager().GetData()->IsSeasonPassGoldenTicketPurchased();
  // The card takes clicks in the same two states in which its listener shows the locked hint.
  if (cardButton)
    cardButton->interactable = state == SeasonPassStepCardState::Locked || state == SeasonPassStepCardState::Unlocked;
  if (collectButton) collectButton->gameObject().SetActive(state == SeasonPassStepCardState::ReadyToClaim);
  // The purchase button and the description depend on owning the ticket, not on the state of the
  // chest.
  if (purchaseGoldenTicketButton) purchaseGoldenTicketButton->gameObject().SetActive(!owned);
  Show(description, !owned);
  Show(checkmark, state == SeasonPassStepCardState::Claimed);
  Show(lockIcon, state == SeasonPassStepCardState::Locked);
}

void BaseSeasonPassFinalChestController::OnCollect() {
  // A click that arrives after the state has moved on claims nothing.
  if (State() != SeasonPassStepCardState::ReadyToClaim) return;
  // The pass shows the chest in the rewards canvas, grants it when it closes and reports it.
  engine::Ref<BaseSeasonPassFinalChestController> self(this);
  engine::Ref<BaseSeasonPassPopupController> popup(popupController);
  // Without a popup there is nothing to fade, so the chest is claimed and the card redrawn at
  // once.
  if (!popup) {
    GetManager().ClaimFinalChest();
    SetupCardState();
    return;
  }
  // Stays set until the fade-in has finished, since the claim itself is made only after the
  // fade-out.
  popup->SetBlocker(true);
  // Captured apart from the card, so the claim is still made if the card is destroyed during the
  // fade. The manager has to outlive the fade.
  BaseSeasonPassManager* pass = &GetManager();
  // The popup stays faded out while the rewards canvas shows the chest, and comes back when it closes.
  const auto fadeIn = [self, popup] {
    if (popup) popup->FadePopup(1.0f, [popup] {
      if (popup) popup->SetBlocker(false);
    });
    // The card or the popup may be gone by the time this runs, so each reference is tested before
    // use.
    if (self) self->SetupCardState();
  };
  popup->FadePopup(0.0f, [pass, fadeIn] {
    // When the claim is refused, the fade-in is run from here; otherwise the popup would stay
    // faded out with its blocker set.
    if (!pass->ClaimFinalChest(fadeIn)) fadeIn();
  });
}

void SeasonPassFinalChestController::Inject(di::Injector& in) {
  BaseSeasonPassFinalChestController::Inject(in);
  in(_manager);
}
// Start already relies on this pointer, which is dereferenced unchecked.
BaseSeasonPassManager& SeasonPassFinalChestController::GetManager() { return *_manager; }

void RewardPassFinalChestController::Inject(di::Injector& in) {
  BaseSeasonPassFinalChestController::Inject(in);
  in(_manager);
}
BaseSeasonPassManager& RewardPassFinalChestController::GetManager() { return *_manager; }

}  // namespace tilvane::live_events
