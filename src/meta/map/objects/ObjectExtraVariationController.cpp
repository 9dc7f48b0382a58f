/*
 * Answers questions about an object's extra variations from saved data and puts the chosen one on
 * screen. Lookups go to mapObjectsManager under the object's configured name and give false, 0 or
 * an empty id when there is no manager. To show a look, an id becomes a resource path and the
 * facade's ObjectController loads and instantiates it, so facade and its objectController must be
 * set first. Unlocking and choosing go through mapData instead.
 */
#include "meta/map/objects/ObjectExtraVariationController.h"

#include "app/services/MapData.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"

namespace tilvane::meta {

void ObjectExtraVariationController::Inject(di::Injector& in) { in.Optional(mapObjectsManager).Optional(mapData); }

// The key for all saved lookups here. The "(Clone)" suffix is removed, so "Bench(Clone)" and
// "Bench" share one record.
std::string ObjectExtraVariationController::GetObjectName() const { return facade->ConfiguredName(); }

// A saved choice is not enough: with doesHaveExtraVariationActive off, the object falls back to
// its normal look.
bool ObjectExtraVariationController::IsInExtraVariationMode() const {
  return doesHaveExtraVariationActive && mapObjectsManager &&
         mapObjectsManager->IsObjectInExtraVariationMode(GetObjectName());
}

// Unlike IsInExtraVariationMode, this ignores doesHaveExtraVariationActive, so it can be true for
// an object that currently shows its normal look.
bool ObjectExtraVariationController::HasAnyExtraVariationBeenChosen() const {
  return mapObjectsManager && mapObjectsManager->IsAnyExtraVariationChosen(GetObjectName());
}

bool ObjectExtraVariationController::HasAnyUnlockedExtraVariations() const {
  return doesHaveExtraVariationActive && mapObjectsManager &&
         mapObjectsManager->IsAnyExtraVariationsUnlocked(GetObjectName());
}

int ObjectExtraVariationController::GetUnlockedExtraVariationsCount() const {
  if (!doesHaveExtraVariationActive || !mapObjectsManager) return 0;
  return mapObjectsManager->GetUnlockedExtraVariationsCount(GetObjectName());
}

bool ObjectExtraVariationController::DoesSolelyHaveVariationPopupOnExtras() const {
  // The after look counts as one option once the first step is done. With one unlocked extra the
  // sum is 2 and there is a choice; with none it is 1 and there is not. Before the first step the
  // answer is false, however many extras are unlocked, so the step flags must be set before this
  // is asked.
  const int firstStep = facade->objectController && facade->objectController->IsFirstStepDone ? 1 : 0;
  return firstStep == 1 && GetUnlockedExtraVariationsCount() + firstStep > 1;
}

// Only ever switches colliders on, so it can run after a look has set them without undoing an
// active state.
void ObjectExtraVariationController::ActivateColliderIfNecessary() {
  if (DoesSolelyHaveVariationPopupOnExtras()) facade->SetCollidersActive(true);
}

// An empty string means that nothing is chosen or that there is no manager.
std::string ObjectExtraVariationController::GetExtraVariationId() const {
  if (!mapObjectsManager) return {};
  return mapObjectsManager->GetObjectExtraVariationId(GetObjectName()).value_or(std::string());
}

std::string ObjectExtraVariationController::GetExtraVariationResourcesPath() const {
  return GetExtraVariationResourcesPath(GetExtraVariationId());
}

// The 0 has no effect: for extra variations the facade builds the path from the id and ignores the
// index.
std::string ObjectExtraVariationController::GetExtraVariationResourcesPath(const std::string& id) const {
  return facade->GetRelatedObjectResourcePath(ObjectChildType::ExtraVariation, id, 0);
}

void ObjectExtraVariationController::SetExtraVariationState() {
  if (!doesHaveExtraVariationActive) return;
  LoadExtraVariationAndInstantiate(GetExtraVariationId());
  ActivateColliderIfNecessary();
}

void ObjectExtraVariationController::LoadExtraVariationAndInstantiate(const std::string& id,
                                                                      const std::function<void()>& onComplete,
                                                                      bool /*isFirstTime*/) {
  facade->objectController->LoadObjectAndInstantiate(GetExtraVariationResourcesPath(id), ObjectChildType::ExtraVariation);
  // Runs even if the template was missing, so a caller waiting on it goes on.
  if (onComplete) onComplete();
}

void ObjectExtraVariationController::ActiveExtraVariation(const std::string& id, bool /*isFirstTime*/) {
  ExtraVariationController* found = nullptr;
  // Reuses a template that is already loaded and loads one only when no entry has this id. The
  // list can hold null entries, and the last match wins. The apply event below fires in both
  // cases.
  for (ExtraVariationController* extra : facade->ExtraVariationsLoaded)
    if (extra && extra->extraVariationId == id) found = extra;
  if (found) facade->objectController->InstantiateObject(&found->gameObject(), ObjectChildType::ExtraVariation);
  else facade->objectController->LoadObjectAndInstantiate(GetExtraVariationResourcesPath(id), ObjectChildType::ExtraVariation);
  if (mapData) mapData->FireVariationApply();
}

void ObjectExtraVariationController::LoadExtraVariations(ObjectLoadCause /*loadCause*/, bool fireVariationsLoadedEvent,
                                                         const ExtrasAction& onComplete, bool isPreviewing) {
  std::vector<ExtraVariationController*> list;
  for (const ExtraVariationProperty& property : extraVariationProperties) {
    const bool unlocked = mapObjectsManager && mapObjectsManager->IsExtraVariationUnlocked(GetObjectName(), property.id);
    if (!isPreviewing && !unlocked) continue;
    engine::GameObject* loaded = facade->objectController->LoadObject(GetExtraVariationResourcesPath(property.id));
    // An unlocked extra without a template still gets a null entry, so the list can be longer than
    // the number of usable looks.
    list.push_back(loaded ? loaded->GetComponent<ExtraVariationController>() : nullptr);
  }
  if (onComplete) onComplete(list);
  // An empty list leaves the facade's earlier extras in place and fires no event. The move comes
  // last because the callback reads the list first.
  if (!list.empty()) facade->SetExtraLoadedObject(std::move(list), fireVariationsLoadedEvent);
}

// The pointer refers into extraVariationProperties and must not be kept across a change to that
// vector.
const ExtraVariationProperty* ObjectExtraVariationController::GetExtraVariationProperty(const std::string& id) const {
  for (const ExtraVariationProperty& property : extraVariationProperties)
    if (property.id == id) return &property;
  return nullptr;
}

// Needs a property with a transition effect and a transition object already instantiated, since
// the marker is searched among that object's children. Callers must expect null.
engine::GameObject* ObjectExtraVariationController::GetExtraVariationTransition(const std::string& id) const {
  const ExtraVariationProperty* property = GetExtraVariationProperty(id);
  if (!property || !property->hasTransitionEffect || !facade->transformEffectObject) return nullptr;
  for (engine::Transform* child : facade->transformEffectObject->transform().Children())
    if (auto* marker = child->gameObject().GetComponent<ExtraVariationTransitionController>();
        marker && marker->variationId == id)
      return &child->gameObject();
  return nullptr;
}

engine::GameObject* ObjectExtraVariationController::GetGeneralTransition() const {
  if (!facade->transformEffectObject) return nullptr;
  for (engine::Transform* child : facade->transformEffectObject->transform().Children())
    if (auto* marker = child->gameObject().GetComponent<GeneralObjectTransitionController>();
        marker && marker->ignoreGeneralTransition)
      return &child->gameObject();
  return nullptr;
}

void ObjectExtraVariationController::UnlockAndChooseExtraVariation(const std::string& id) {
  if (!mapData) return;
  // Unlocking goes first: MapObjectsManager::ChooseExtraVariation throws for an id that is not
  // unlocked yet.
  mapData->SetObjectUnlockedExtraVariation(GetObjectName(), id);
  mapData->SetObjectSelectedVariation(GetObjectName(), -1, true, id);
}

}  // namespace tilvane::meta
