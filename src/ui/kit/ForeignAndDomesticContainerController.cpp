/*
 * Switches the two variants oppositely during injection, so at most one of them is left active.
 */
#include "ui/kit/ForeignAndDomesticContainerController.h"

#include "app/config/BuildConfigs.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"

namespace tilvane::ui {

void ForeignAndDomesticContainerController::Inject(di::Injector& in) {
  const app::BuildConfigs* build = nullptr;
  // The configuration is optional; without it the build counts as domestic.
  in.Optional(build);
  const bool foreign = build != nullptr && build->isForeign;
  if (foreignObject != nullptr) foreignObject->SetActive(foreign);
  if (domesticObject != nullptr) domesticObject->SetActive(!foreign);
}

}  // namespace tilvane::ui
