/*
 * Turns either button into the same agreement steps: Agree runs them at once, while Read hands
 * them to the full terms as their closing action. AgreementSteps copies what it needs into a
 * closure, so the steps can outlive the popup.
 */
#include "ui/kit/TermsOfUseAgreementPopupController.h"

#include "app/services/CoroutineHandler.h"
#include "app/services/ProjectData.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void TermsOfUseAgreementPopupController::Inject(di::Injector& in) {
  in.Arg(_onClose);
  // The listeners below use the event manager, so they come after it is injected.
  in(_uiEventManager)(_playerPrefsManager).Optional(_coroutineHandler).Optional(_projectData).Optional(_termsFactory);
  _uiEventManager->SetButtonListener(readButton, [this] { OnReadClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(agreeButton, [this] { OnAgreeClicked(); }, true, 0.5f);
}

std::function<void()> TermsOfUseAgreementPopupController::AgreementSteps() const {
  return [prefs = _playerPrefsManager, project = _projectData, coroutines = _coroutineHandler, onClose = _onClose] {
    prefs->SettingsData->SetIsTermsShown(true);
    // The flag is stored first, so whoever hears the announcement already finds the terms marked
    // as shown.
    if (project != nullptr) project->InvokeOnTermsAccepted();
    if (!onClose) return;
    // Without a coroutine handler the action runs immediately, without the delay.
    if (coroutines != nullptr)
      coroutines->ActionAfterDelay(OnCloseDelay, onClose);
    else
      onClose();
  };
}

void TermsOfUseAgreementPopupController::OnAgreeClicked() {
  ClosePopup();
  AgreementSteps()();
}

void TermsOfUseAgreementPopupController::OnReadClicked() {
  ClosePopup();
  // With no factory to show the full terms, Read counts as agreeing straight away, so the popup's
  // action is not lost.
  if (_termsFactory != nullptr)
    _termsFactory->Create(AgreementSteps());
  else
    AgreementSteps()();
}

}  // namespace tilvane::ui
