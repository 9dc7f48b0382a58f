/*
 * Brings the buttons to their state in two steps: SetupUI sets each one once, then Subscribe hooks
 * events that run the same set-up calls again when the data changes. Awake comes first and hands
 * the side objects to the move handler that both slides use. Event handlers are removed by stored
 * id in Unsubscribe, while the version subscription ends with _subscriptions. The two slide
 * methods share one flag in the scene data, which decides whether a call starts a tween.
 */
#include "meta/flow/MainCanvasController.h"

#include "app/config/UIAnimationsConfig.h"
#include "app/services/IsolateModeManager.h"
#include "economy/offers/OfferManager.h"
#include "app/services/ProjectData.h"
#include "level_scene/HudMoveHandler.h"
#include "live_events/framework/BaseLiveEventManager.h"
#include "meta/flow/EventButtonController.h"
#include "meta/flow/InboxButtonController.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/MetaSceneData.h"
#include "economy/screens/OfferButtonControllers.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/ReferralButtonController.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/WardrobeButtonController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void MainCanvasController::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_popupManager)(_hudMoveHandler)(_metaSceneData)
      .Optional(_uiEventManager)
      .Optional(_uiAnimationsConfig)
      .Optional(_projectData)
      .Optional(_isolateModeManager)
      .Optional(_letterManager)
      .Optional(_offerManager);
}

void MainCanvasController::Awake() {
  _seasonPassData = _playerPrefsManager->SeasonPassData;
  _hudMoveHandler->RefillXs(rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset);
}

void MainCanvasController::Start() {
  // Leaving here keeps _isSetUp false and the handler ids at 0, so OnDestroy later finds nothing
  // to remove.
  if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) return;
  SetupUI();
  Subscribe();
}

void MainCanvasController::OnDestroy() {
  Unsubscribe();
  _subscriptions.Dispose();
}

void MainCanvasController::SetupUI() {
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(updateButton, [this] { _popupManager->ShowPopup<UpdatePopupHandler>(); });
  }
  for (EventButtonController* eventButton : buttonControllers)
    if (eventButton != nullptr) eventButton->SetActiveState();
  SetupInboxButton();
  SetupUpReferralButton();
  SetupWardrobeButton();
  SetupOfferButton();
  // Set last, so IsSetUp turns true only when the buttons have had their first state.
  _isSetUp = true;
}

void MainCanvasController::Subscribe() {
  if (_projectData != nullptr) {
    _subscriptions.Add(_projectData->IsNewVersionAvailableRx.Subscribe([this](const bool&) {
      if (updateButton == nullptr) return;
      // The parent object is switched, not the button alone, so whatever else sits under that
      // parent shows and hides with it. The value passed in is ignored and the state is read again
      // from the project data.
      if (engine::Transform* parent = updateButton->transform().Parent())
        parent->gameObject().SetActive(_projectData->IsNewVersionAvailable());
    }));
  }
  for (EventButtonController* eventButton : buttonControllers) {
    if (eventButton == nullptr) continue;
    live_events::BaseLiveEventManager* manager = eventButton->GetLiveEventManager();
    if (manager == nullptr) continue;
    // The id is kept beside its manager because Remove must be called on the event that gave it.
    // Two buttons that share a manager get two entries.
    const auto id = manager->OnActivationStateChange.Add([eventButton] { eventButton->SetActiveState(); });
    _eventButtonHandlers.emplace_back(manager, id);
  }
  if (_letterManager != nullptr) _letterHandler = _letterManager->LetterCountUpdated.Add([this] { SetupInboxButton(); });
  if (_offerManager != nullptr) _offerHandler = _offerManager->OnActiveOffersChange.Add([this] { SetupOfferButton(); });
}

// May run without Subscribe or twice in a row: the list is emptied and both ids go back to 0, the
// mark for no handler.
void MainCanvasController::Unsubscribe() {
  for (const auto& [manager, id] : _eventButtonHandlers) manager->OnActivationStateChange.Remove(id);
  _eventButtonHandlers.clear();
  if (_letterManager != nullptr && _letterHandler != 0) _letterManager->LetterCountUpdated.Remove(_letterHandler);
  _letterHandler = 0;
  if (_offerManager != nullptr && _offerHandler != 0) _offerManager->OnActiveOffersChange.Remove(_offerHandler);
  _offerHandler = 0;
}

void MainCanvasController::MoveOutObjects() {
  if (_metaSceneData->AreHudIconsOut) return;
  // The callback captures the scene data and not this, so the notice does not go through the
  // controller if the canvas is gone when the tween ends.
  _hudMoveHandler->MoveOutObjects(rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset,
                                  [data = _metaSceneData] { data->InvokeOnIconsSlideOut(); });
  // Set now and not in the callback, so during the tween a second slide-out is ignored and a
  // slide-in takes the tween path.
  _metaSceneData->AreHudIconsOut = true;
}

// On both paths the caller's callback runs before the slide-in notice, so listeners to the notice
// find the caller's follow-up already done. An empty callback is allowed.
void MainCanvasController::MoveInObjects(std::function<void()> onComplete) {
  if (!_metaSceneData->AreHudIconsOut) {
    if (onComplete) onComplete();
    _metaSceneData->InvokeOnIconsSlideIn();
    return;
  }
  _hudMoveHandler->MoveInObjects(rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset,
                                 [data = _metaSceneData, onComplete = std::move(onComplete)] {
                                   if (onComplete) onComplete();
                                   data->InvokeOnIconsSlideIn();
                                 });
  _metaSceneData->AreHudIconsOut = false;
}

void MainCanvasController::HideCanvas() {
  // Only the alpha changes; the objects stay active, and the subscriptions and the slide flag are
  // untouched.
  if (canvasGroup != nullptr) canvasGroup->alpha = 0.0f;
}

void MainCanvasController::ShowCanvas() {
  if (canvasGroup != nullptr) canvasGroup->alpha = 1.0f;
}

void MainCanvasController::SetupOfferButton() {
  if (specialOfferButtonController != nullptr) specialOfferButtonController->SetActiveState();
  if (doubleOfferButtonController != nullptr) doubleOfferButtonController->SetActiveState();
  if (decorativeDoubleOfferButtonController != nullptr) decorativeDoubleOfferButtonController->SetActiveState();
}

void MainCanvasController::SetupInboxButton() {
  if (mainWorldInboxButton == nullptr) return;
  // Without a letter manager the button is hidden, the same as with no letter.
  mainWorldInboxButton->gameObject().SetActive(_letterManager != nullptr && _letterManager->HasLetter());
}

void MainCanvasController::SetupWardrobeButton() {
  if (wardrobeButtonController != nullptr) wardrobeButtonController->SetActiveState();
}

void MainCanvasController::SetupUpReferralButton() {
  if (referralButtonController == nullptr) return;
  // The comparison is strict: at level 3 the test 3 > 3 fails and the button is hidden, at level 4
  // it passes.
  referralButtonController->gameObject().SetActive(_playerPrefsManager->CoreGameData->CurrentLevel() >
                                                   ReferralButtonMinLevelExclusive);
}

}  // namespace tilvane::meta
