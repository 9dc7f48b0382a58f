/*
 * Keeps an object's references in two parallel sets, the looks on screen and the hidden templates
 * they come from, both selected by ObjectChildType. It also derives the object's configured name
 * and, from that, the resource paths. ObjectController and the extra-variation controller fill and
 * read these fields, so a change here reaches both.
 */
#include "meta/map/objects/ObjectFacade.h"

#include "app/services/MapData.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"

namespace tilvane::meta {

void ObjectFacade::Inject(di::Injector& in) { in.Optional(mapData); }

const std::string& ObjectFacade::ObjectName() const { return gameObject().Name(); }

// Removes one trailing "(Clone)": "Bench(Clone)" has 12 characters, less 7 leaves "Bench". The
// size check comes first because the unsigned subtraction would wrap around for shorter names.
std::string ObjectFacade::ConfiguredName() const {
  static constexpr std::string_view clone = "(Clone)";
  const std::string& name = ObjectName();
  if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
    return name.substr(0, name.size() - clone.size());
  return name;
}

engine::Transform& ObjectFacade::ViewTransform() const { return viewTransform ? *viewTransform : transform(); }

// Created on first use and kept inactive, so templates loaded beneath it are not seen. Later calls
// return the same holder.
engine::Transform& ObjectFacade::TemplateHolder() {
  if (!_templateHolder) {
    engine::GameObject& holder = engine::GameObject::Create("LoadedLooks", &transform());
    holder.SetActive(false);
    _templateHolder = holder;
  }
  return _templateHolder->transform();
}

std::string ObjectFacade::GetRelatedObjectResourcePath(ObjectChildType type, const std::string& extraVariationId,
                                                       int variationIndex) const {
  // An extra variation is identified by its id and ignores variationIndex; the other types use the
  // index and ignore the id.
  if (type == ObjectChildType::ExtraVariation)
    return MapObjectHelper::GetExtraVariationObjectResourcesPath(ConfiguredName(), mapIndex, extraVariationId);
  return MapObjectHelper::GetResourcesPath(ConfiguredName(), mapIndex, type, IsMeta(), variationIndex);
}

// Returns the address of the field so that callers can read, replace or reset it in place.
// TempAfterVariations stands for a list and has no field, so callers must check for null.
ObjectFacade::GameObjectRef* ObjectFacade::InstantiatedField(ObjectChildType type) {
  switch (type) {
    case ObjectChildType::Before: return &oldObject;
    case ObjectChildType::After: return &newObject;
    case ObjectChildType::AfterVariations: return &newVariationalObject;
    case ObjectChildType::Transition: return &transformEffectObject;
    case ObjectChildType::ExtraVariation: return &newExtraVariationalObject;
    case ObjectChildType::TempAfterVariations: return nullptr;
  }
  return nullptr;
}

// The template counterpart of InstantiatedField, with the same null rule. The templates of
// TempAfterVariations are kept in VariationsLoaded instead.
ObjectFacade::GameObjectRef* ObjectFacade::LoadedField(ObjectChildType type) {
  switch (type) {
    case ObjectChildType::Before: return &OldObjectLoaded;
    case ObjectChildType::After: return &NewObjectLoaded;
    case ObjectChildType::AfterVariations: return &NewVariationalObjectLoaded;
    case ObjectChildType::Transition: return &TransitionObjectLoaded;
    case ObjectChildType::ExtraVariation: return &NewExtraVariationObjectLoaded;
    case ObjectChildType::TempAfterVariations: return nullptr;
  }
  return nullptr;
}

void ObjectFacade::SetInstantiatedObject(ObjectChildType type, engine::GameObject* object) {
  if (GameObjectRef* field = InstantiatedField(type)) *field = object;
}

// Null is stored like any other value and so clears the field; a type without a field is ignored.
void ObjectFacade::SetLoadedObject(ObjectChildType type, engine::GameObject* loadedTemplate) {
  if (GameObjectRef* field = LoadedField(type)) *field = loadedTemplate;
}

void ObjectFacade::SetLoadedObject(std::vector<ObjectVariationController*> list, bool fireEvent) {
  // Stored before the event fires, so that a listener reading the facade finds the new list.
  VariationsLoaded = std::move(list);
  if (fireEvent && mapData) mapData->FireOnVariationsLoaded();
}

void ObjectFacade::SetExtraLoadedObject(std::vector<ExtraVariationController*> list, bool fireEvent) {
  ExtraVariationsLoaded = std::move(list);
  // The same event as for plain variations; a caller loading both passes false for one of them to
  // have it fire once.
  if (fireEvent && mapData) mapData->FireOnVariationsLoaded();
}

void ObjectFacade::SetCollidersActive(bool active) {
  if (colliders) colliders->SetActive(active);
}

bool ObjectVariationControllerComparer::operator()(const ObjectVariationController* a,
                                                   const ObjectVariationController* b) const {
  // Only the final character counts: a name ending in "_10" yields 0 and sorts before one ending
  // in "_2".
  return LastDigit(a) < LastDigit(b);
}

int ObjectVariationControllerComparer::LastDigit(const ObjectVariationController* controller) {
  // Null, an empty name and a name not ending in a digit all rank as 0, which keeps the ordering
  // consistent for lists with gaps.
  if (controller == nullptr) return 0;
  const std::string& name = controller->gameObject().Name();
  if (name.empty() || name.back() < '0' || name.back() > '9') return 0;
  return name.back() - '0';
}

}  // namespace tilvane::meta
