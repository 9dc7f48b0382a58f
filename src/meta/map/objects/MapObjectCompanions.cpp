/*
 * The components here share no state and are driven by engine callbacks. One removes its object in
 * the wrong edition, one switches a list of objects as its sprite enters or leaves the view, one
 * turns clicks into the maps popup and hands drags on, and one follows a live event. Injected
 * services may be null, and each use tests for that.
 */
#include "meta/map/objects/MapObjectCompanions.h"

#include <cmath>

#include "app/config/BuildConfigs.h"
#include "app/services/InputHandler.h"
#include "meta/map/objects/ObjectInteractionController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::meta {

void ObjectLocalizationController::Inject(di::Injector& in) { in.Optional(buildConfigs); }

void ObjectLocalizationController::Awake() {
  // Missing build configs count as the domestic edition. An object with both flags set is
  // destroyed in either edition.
  const bool isForeign = buildConfigs && buildConfigs->isForeign;
  if ((isForeign && domesticExclusive) || (!isForeign && foreignExclusive)) engine::Destroy(gameObject());
}

void ObjectVisibilityController::Start() {
  // Set before Apply, which does nothing until then. Start applies without comparing, so the list
  // matches the view even when isVisible keeps its old value.
  isSceneLoad = true;
  isVisible = InView();
  Apply();
}

void ObjectVisibilityController::LateUpdate() {
  const bool visible = InView();
  if (visible != isVisible) SetVisible(visible);
}

void ObjectVisibilityController::SetVisible(bool visible) {
  isVisible = visible;
  Apply();
}

bool ObjectVisibilityController::InView() const {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::SpriteRenderer* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  // With no main camera or no sprite to measure, the object counts as visible and its list stays
  // active.
  if (!camera || !sprite) return true;
  const engine::Vector3 eye = camera->transform().Position();
  const float halfHeight = camera->orthographicSize;
  const float halfWidth = halfHeight * camera->Aspect();
  const engine::Vector3 at = transform().Position();
  const engine::Vector3 scale = transform().LossyScale();
  const float halfW = std::abs(sprite->size.x * scale.x) / 2;
  const float halfH = std::abs(sprite->size.y * scale.y) / 2;
  // The boxes overlap, touching edges included. With orthographicSize 5, aspect 2 and a sprite 4
  // wide at scale 1, the object is in view up to 10 + 2 = 12 units sideways from the camera.
  return std::abs(at.x - eye.x) <= halfWidth + halfW && std::abs(at.y - eye.y) <= halfHeight + halfH;
}

void ObjectVisibilityController::Apply() {
  if (!isSceneLoad) return;
  for (const auto& object : activateList)
    if (object) object->SetActive(isVisible);
}

void HelicopterMapObjectController::Inject(di::Injector& in) {
  in.Optional(host).Optional(mapManager).Optional(inputHandler);
}

void HelicopterMapObjectController::OnPointerClick(const engine::PointerEventData&) {
  if (!host || !host->IsInDefaultMapState() || !mapManager || !mapManager->IsMapButtonUnlocked()) return;
  mapManager->ShowMapsPopup();
}

void HelicopterMapObjectController::OnBeginDrag(const engine::PointerEventData& data) {
  if (inputHandler) inputHandler->OnBeginDrag(data);
}
void HelicopterMapObjectController::OnDrag(const engine::PointerEventData& data) {
  if (inputHandler) inputHandler->OnDrag(data);
}
void HelicopterMapObjectController::OnEndDrag(const engine::PointerEventData& data) {
  if (inputHandler) inputHandler->OnEndDrag(data);
}

void NLMapItemController::Inject(di::Injector& in) { in.Optional(host).Optional(nlEvent); }

void NLMapItemController::Awake() {
  // Held from Awake to OnDestroy rather than while enabled: Evaluate can deactivate this very
  // object, and the hidden item must still hear the change that shows it again.
  if (nlEvent && !_subscribed) {
    engine::Ref<NLMapItemController> self(this);
    _subscription = nlEvent->StateChanged().Add([self] {
      if (self) self->Evaluate();
    });
    _subscribed = true;
  }
  Evaluate();
}

void NLMapItemController::OnDestroy() {
  if (nlEvent && _subscribed) nlEvent->StateChanged().Remove(_subscription);
  _subscribed = false;
}

void NLMapItemController::Evaluate() { gameObject().SetActive(nlEvent && nlEvent->IsShownOnMap()); }

void NLMapItemController::OnPointerClick(const engine::PointerEventData&) {
  if (host && host->IsInDefaultMapState() && nlEvent) nlEvent->OpenNL();
}

}  // namespace tilvane::meta
