/*
 * Puts the interface kit's shared objects into the container and makes its view templates
 * available to factories. Inject has to run before InstallBindings, which dereferences the prefab
 * catalogue pointer that only Inject fills.
 */
#include "ui/kit/UIKitInstaller.h"

#include "app/config/Prefabs.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "ui/kit/BlurBackgroundCameraOverlayController.h"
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
  Container.BindInterfacesAndSelfTo<UIEffectManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<UIAnimationManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<UIAudioManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<UIMessageManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<PointerEventHandler>().FromNewComponentOnNewGameObject().AsSingle();

  // The backdrop factory in the next statement creates from a template path, so the templates,
  // that path among them, are registered first.
  RegisterUIKitTemplates(*_uiPrefabs);
  Container.BindFactory<BlurBackgroundCameraOverlayController::Factory>().FromComponentInNewTemplate(
      BlurBackgroundCameraOverlayController::TemplatePath);
}

}  // namespace tilvane::ui
