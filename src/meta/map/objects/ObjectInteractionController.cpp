#include "meta/map/objects/ObjectInteractionController.h"

#include <string>

#include "app/services/InputHandler.h"
#include "app/services/MapData.h"
#include "meta/map/objects/ClickAndHoldIndicatorController.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace tilvane::meta {

void ObjectInteractionController::Inject(di::Injector& in) {
  in.Optional(host).Optional(inputHandler).Optional(data).Optional(metaGameConfigs);
}

bool ObjectInteractionController::OffersPopup() const {
  return facade->objectController->HasVariationPopup() ||
         (facade->extraVariationController && facade->extraVariationController->DoesSolelyHaveVariationPopupOnExtras());
}

void ObjectInteractionController::OnPointerDown(const engine::PointerEventData& eventData) {
  DebugLog("OnPointerDown");
  if (!host || !host->IsInMapState() || !OffersPopup() || !host->IsInDefaultMapState() ||
      facade->objectController->CheckIgnoreVariation())
    return;
  engine::Vector3 world{eventData.position.x, eventData.position.y, 0};
  if (engine::Camera* camera = engine::Camera::Main()) world = camera->ScreenToWorldPoint(world);
  _waiting = Wait{world, 0};
}

void ObjectInteractionController::Update() {
  if (!_waiting) return;
  _waiting->elapsed += core::Time::DeltaTime();
  const bool inMap = host && host->IsInMapState();
  const float threshold = inMap && metaGameConfigs ? metaGameConfigs->objectInteractionThreshold : 0.0f;
  if (_waiting->elapsed < threshold) return;
  const engine::Vector3 position = _waiting->position;
  _waiting.reset();
  if (inMap && indicator) indicator->StartFilling(position, [this] { OnFillingComplete(); });
}

void ObjectInteractionController::Stop() {
  _waiting.reset();
  if (host && host->IsInMapState() && indicator) indicator->StopFilling();
}

void ObjectInteractionController::OnPointerUp(const engine::PointerEventData&) {
  DebugLog("OnPointerUp");
  Stop();
}

void ObjectInteractionController::OnBeginDrag(const engine::PointerEventData& eventData) {
  DebugLog("OnBeginDrag");
  Stop();
  if (inputHandler) inputHandler->OnBeginDrag(eventData);
}

void ObjectInteractionController::OnDrag(const engine::PointerEventData& eventData) {
  DebugLog("OnDrag");
  Stop();
  if (inputHandler) inputHandler->OnDrag(eventData);
}

void ObjectInteractionController::OnEndDrag(const engine::PointerEventData& eventData) {
  DebugLog("OnEndDrag");
  if (inputHandler) inputHandler->OnEndDrag(eventData);
}

void ObjectInteractionController::OnFillingComplete() {
  if (indicator) indicator->StopFilling();
  if (data) data->SelectedObjectFacade = facade;
  ObjectController& controller = *facade->objectController;
  ObjectExtraVariationController* extras = facade->extraVariationController;
  const bool hasExtras = extras && extras->HasAnyUnlockedExtraVariations();
  auto loadExtras = [&] {
    if (extras) extras->LoadExtraVariations(ObjectLoadCause::RunTask, true, {}, false);
  };
  if (controller.HasVariationPopup()) {
    controller.LoadVariations({}, !hasExtras);
    if (hasExtras) loadExtras();
  } else if (extras && extras->DoesSolelyHaveVariationPopupOnExtras()) {
    controller.LoadNewObjectVariation([&](ObjectVariationController* after) { facade->StaticVariationLoaded = after; });
    loadExtras();
  } else {
    return;
  }
  if (host && host->IsInMapState()) host->ShowObjectVariationPopup();
}

void ObjectInteractionController::DebugLog(const char* eventName) const {
  if (debugMode) core::Log::Info(std::string("[Object Interaction] ") + eventName + " on " + gameObject().Name());
}

}  // namespace tilvane::meta
