#include "ui/kit/UIKitInstaller.h"

#include "app/config/Prefabs.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "ui/kit/BlurBackgroundCameraOverlayController.h"
#include "ui/kit/LoadingController.h"
#include "ui/kit/PointerEventHandler.h"
#include "ui/kit/UIAnimationManager.h"
#include "ui/kit/UIAudioManager.h"
#include "ui/kit/UIEffectManager.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIKitTemplates.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::ui {

void UIKitInstaller::Inject(di::Injector& in) { in(_uiPrefabs); }

void UIKitInstaller::InstallBindings() {
  Container.BindInterfacesAndSelfTo<UIEventManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<PointerEventHandler>().FromNewComponentOnNewGameObject().AsSingle();
  Container.BindInterfacesAndSelfTo<UIEffectManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<UIAnimationManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<UIAudioManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<UIMessageManager>().AsSingle();

  const app::UIPrefabs& prefabs = *_uiPrefabs;
  RegisterUIKitTemplates(prefabs);
  Container.BindFactory<LoadingController::Factory>().FromComponentInNewTemplate(prefabs.Loading);
  Container.BindFactory<LoadingController::Factory>()
      .WithId(UIEventManager::MatchMakeLoadingId)
      .FromComponentInNewTemplate(prefabs.matchMakeLoading);
  Container.BindFactory<MessagePopupController::Factory>().FromComponentInNewTemplate(prefabs.MessagePopupCanvas);
  Container.BindFactory<SimpleMessagePopupController::Factory>().FromComponentInNewTemplate(
      prefabs.simpleMessagePopupCanvas);
  Container.BindFactory<ConfirmationPopupController::Factory>().FromComponentInNewTemplate(
      prefabs.ConfirmationPopupCanvas);
  Container.BindFactory<ErrorPopupController::Factory>()
      .WithId(ErrorPopupController::SmallId)
      .FromComponentInNewTemplate(prefabs.errorPopupSmall);
  Container.BindFactory<ErrorPopupController::Factory>()
      .WithId(ErrorPopupController::LargeId)
      .FromComponentInNewTemplate(prefabs.errorPopupLarge);
  Container.BindFactory<ErrorMessageWithCatController::Factory>().FromComponentInNewTemplate(prefabs.errorPopupCat);
  Container.BindFactory<EmailInputPopupController::Factory>().FromComponentInNewTemplate(
      prefabs.emailInputPopupCanvas);
  Container.BindFactory<BlurBackgroundCameraOverlayController::Factory>().FromComponentInNewTemplate(
      BlurBackgroundCameraOverlayController::TemplatePath);
}

}  // namespace tilvane::ui
