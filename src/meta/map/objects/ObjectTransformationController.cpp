#include "meta/map/objects/ObjectTransformationController.h"

#include <stdexcept>

#include "app/audio/UiSfxManager.h"
#include "app/config/UIConfig.h"
#include "app/services/CoroutineHandler.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

namespace {

using T = app::TransformationType;

std::vector<engine::GameObject*> ChildrenNamed(engine::GameObject* parent, std::string_view part) {
  std::vector<engine::GameObject*> found;
  if (!parent) return found;
  for (engine::Transform* child : parent->transform().Children())
    if (child->gameObject().Name().find(part) != std::string::npos) found.push_back(&child->gameObject());
  return found;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ObjectTransformationController::Inject(di::Injector& in) {
  in.Optional(objectVariationFactory)
      .Optional(fashionGameManager)
      .Optional(uiSfxManager)
      .Optional(coroutineHandler)
      .Optional(uiConfig)
      .Optional(taskManager);
}

float ObjectTransformationController::GetTransformDuration(bool isFirstStepDone) const {
  if (facade->transformationType == T::AppearAndThenDisappear)
    return std::max(transitionDuration, isFirstStepDone ? disappearTransitionDuration : appearTransitionDuration);
  return transitionDuration;
}

void ObjectTransformationController::After(float seconds, Action action) {
  // The wait outlives a map scene that goes meanwhile: the action runs only while the object is there.
  Action guarded = [self = engine::Ref<ObjectTransformationController>(*this), action = std::move(action)] {
    if (self.IsAlive() && action) action();
  };
  if (coroutineHandler) coroutineHandler->ActionAfterDelay(seconds, std::move(guarded));
  else tween::DelayedCall(seconds, std::move(guarded));
}

void ObjectTransformationController::Transform(Action onTransformComplete, bool isFirstStepDone, bool isExtraVariation,
                                               const std::vector<std::string>& extraVariationIds, bool isPreviewing) {
  ObjectController& controller = *facade->objectController;
  const bool ignoreVariation = controller.CheckIgnoreVariation();
  fadeOutDuration = 0;
  const float duration = isExtraVariation ? 0.0f : GetTransformDuration(isFirstStepDone);
  Action timer = [this, duration, isFirstStepDone, isExtraVariation, extraVariationIds,
                  done = std::move(onTransformComplete)] {
    After(duration, [this, isFirstStepDone, isExtraVariation, extraVariationIds, done] {
      DeActiveTransitionObject(isFirstStepDone, isExtraVariation, extraVariationIds);
      if (done) done();
    });
  };
  if (isExtraVariation) {
    ExtraVariation(timer, extraVariationIds.empty() ? std::string() : extraVariationIds.front(), isPreviewing);
    return;
  }
  switch (facade->transformationType) {
    case T::Renovate: Renovate(timer, isPreviewing); break;
    case T::RenovateWithVariations:
      if (ignoreVariation) RenovateWithIgnoredVariations(timer);
      // Choosing belongs to the task that renovates the object, not to a look before buying it.
      else if (isPreviewing) PreviewVariations(timer);
      else VariationsPopup(timer);
      break;
    case T::Appear: Appear(timer); break;
    case T::Disappear: Disappear(timer, facade->oldObject.Get(), isPreviewing); break;
    case T::RenovateAndThenVariations:
      if (isFirstStepDone) VariationsPopup(timer);
      else Renovate(timer, isPreviewing);
      break;
    case T::AppearAndThenDisappear:
      if (isFirstStepDone) Disappear(timer, facade->newObject.Get(), false);
      else Appear(timer);
      break;
    case T::RenovateWithRelatedVariations: RelatedVariations(timer); break;
    case T::None:
      // Nothing to play; the step player still hears that this object is done.
      timer();
      break;
  }
}

void ObjectTransformationController::Renovate(const Action& timer, bool isPreviewing) {
  timer();
  SetObjectActive(ObjectChildType::After, true, false);
  FadeOutOldObject(facade->oldObject.Get(), isPreviewing);
  FadeOutOldObject(facade->newExtraVariationalObject.Get(), isPreviewing);
  FadeInNewObject(facade->newObject.Get(), false);
  HandleTransitionObject(false, facade->transformationType, false, {}, 0);
  if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
}

void ObjectTransformationController::Appear(const Action& timer) {
  timer();
  SetObjectActive(ObjectChildType::Before, false, false);
  SetObjectActive(ObjectChildType::After, true, false);
  SetObjectActive(ObjectChildType::AfterVariations, false, false);
  FadeInNewObject(facade->newObject.Get(), false);
  HandleTransitionObject(false, T::Appear, false, {}, 0);
  if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
}

void ObjectTransformationController::Disappear(const Action& timer, engine::GameObject* object, bool isPreviewing) {
  timer();
  FadeOutOldObject(object, isPreviewing);
  HandleTransitionObject(false, T::Disappear, false, {}, 0);
  if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
}

void ObjectTransformationController::RelatedVariations(const Action& timer) {
  timer();
  FadeOutOldObject(facade->oldObject.Get(), false);
  int index = 0;
  if (taskManager && facade->variationParentObject)
    index = taskManager->GetObjectVariationIndex(facade->variationParentObject->ConfiguredName());
  facade->objectController->ActiveVariation(index, false, false, {}, false);
  HandleTransitionObject(true, facade->transformationType, false, {}, index);
  FadeInNewObject(facade->newVariationalObject.Get(), false);
  if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
}

void ObjectTransformationController::EndWithVariations() {
  facade->SetCollidersActive(true);
  facade->objectController->SetHasVariationPopup(true);
  if (fashionGameManager) fashionGameManager->FireOnHasVariationChanged();
}

void ObjectTransformationController::PreviewVariations(const Action& timer) {
  timer();
  FadeOutOldObject(facade->oldObject.Get(), true);
  facade->objectController->ActiveVariation(0, true, false, {}, false);
  FadeInNewObject(facade->newVariationalObject.Get(), false);
  if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
}

void ObjectTransformationController::RenovateWithIgnoredVariations(const Action& timer) {
  timer();
  FadeOutOldObject(facade->oldObject.Get(), false);
  facade->objectController->ActiveVariation(0, false, false, {}, false);
  FadeInNewObject(facade->newVariationalObject.Get(), false);
  EndWithVariations();
  if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
}

void ObjectTransformationController::ExtraVariation(const Action& timer, const std::string& id, bool isPreviewing) {
  timer();
  engine::GameObject* old = nullptr;
  for (ObjectFacade::GameObjectRef* field : {&facade->oldObject, &facade->newVariationalObject, &facade->newObject,
                                             &facade->newExtraVariationalObject}) {
    if (*field) old = field->Get();
    field->Reset();
  }
  SetObjectActive(ObjectChildType::ExtraVariation, true, false);
  FadeOutObject(old);
  FadeInNewObject(facade->newExtraVariationalObject.Get(), true);
  if (!isPreviewing) HandleTransitionObject(false, facade->transformationType, true, id, 0);
  facade->SetCollidersActive(true);
  if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
}

void ObjectTransformationController::VariationsPopup(Action timer) {
  auto activeTemplate = [](const ObjectFacade::GameObjectRef& ref) { return ref && ref->ActiveSelf(); };
  const bool before = activeTemplate(facade->OldObjectLoaded);
  const bool after = activeTemplate(facade->NewObjectLoaded);
  const bool variation = activeTemplate(facade->NewVariationalObjectLoaded);
  const bool extra = activeTemplate(facade->newExtraVariationalObject);
  SetObjectActive(ObjectChildType::Before, false, false);
  SetObjectActive(ObjectChildType::After, false, false);
  facade->objectController->ActiveVariation(0, true, false, {}, false);

  VariationPopupData data;
  data.facade = facade;
  data.isFirstTime = true;
  for (ObjectVariationController* loaded : facade->VariationsLoaded)
    data.variationSprites.push_back(loaded ? loaded->variationIcon : std::string());
  for (ExtraVariationController* loaded : facade->ExtraVariationsLoaded)
    if (loaded) data.extraVariationsData.push_back({loaded->variationIcon, loaded->extraVariationId});
  data.OnCloseCallback = [this, timer = std::move(timer), before, after, variation,
                          extra](const VariationButtonData& chosen) {
    timer();
    SetObjectActive(ObjectChildType::Before, before, true);
    SetObjectActive(ObjectChildType::After, after, true);
    SetObjectActive(ObjectChildType::AfterVariations, variation, true);
    SetObjectActive(ObjectChildType::ExtraVariation, extra, true);
    if (extra && !chosen.isExtraVariation) FadeOutOldObject(facade->newExtraVariationalObject.Get(), false);
    else FadeOutOldObject(facade->oldObject.Get(), false);
    if (facade->newVariationalObject) FadeInNewObject(facade->newVariationalObject.Get(), false);
    else if (facade->newExtraVariationalObject) FadeInNewObject(facade->newExtraVariationalObject.Get(), false);
    if (!chosen.isExtraVariation) HandleTransitionObject(true, facade->transformationType, false, {}, chosen.variationIndex);
    EndWithVariations();
    facade->StaticVariationLoaded = nullptr;
    if (uiSfxManager) uiSfxManager->PlayItemTransformSfx();
  };
  if (objectVariationFactory) objectVariationFactory->Create(std::move(data));
  else data.OnCloseCallback({});  // no popup in this scene: the first variation stands
}

void ObjectTransformationController::SetObjectActive(ObjectChildType type, bool isActive, bool ignoreInstantiation) {
  if (facade->objectType == ObjectType::Addressable) ignoreInstantiation = true;
  if (type == ObjectChildType::TempAfterVariations) {
    for (ObjectVariationController* loaded : facade->VariationsLoaded)
      if (loaded) loaded->gameObject().SetActive(isActive);
    return;
  }
  ObjectFacade::GameObjectRef* instance = facade->InstantiatedField(type);
  ObjectFacade::GameObjectRef* loaded = facade->LoadedField(type);
  if (!instance || !loaded) throw std::out_of_range("type: no look of child type " + std::to_string(static_cast<int>(type)));
  if (isActive && !ignoreInstantiation) facade->objectController->InstantiateObject(loaded->Get(), type);
  else if (*instance) (*instance)->SetActive(isActive);
}

void ObjectTransformationController::FadeOutOldObject(engine::GameObject* object, bool isPreviewing) {
  if (!object) return;
  if (!fadeOutAnimation || isPreviewing) {
    object->SetActive(false);
    return;
  }
  FadeOutObject(object);
}

void ObjectTransformationController::FadeOutObject(engine::GameObject* object) {
  if (!object) return;
  if (!fadeOutAnimation) {
    object->SetActive(false);
    return;
  }
  engine::Ref<engine::GameObject> handle(object);
  for (engine::SpriteRenderer* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Ref<engine::SpriteRenderer> renderer(sprite);
    tween::To<float>([renderer] { return renderer ? renderer->color.a : 0.0f; },
                     [renderer](float a) { if (renderer) renderer->color.a = a; }, 0.0f, fadeOutDuration)
        .SetDelay(fadeOutDelay)
        .SetEase(fadeOutEasing)
        .OnComplete([handle] { if (handle) handle->SetActive(false); });
  }
}

void ObjectTransformationController::FadeInNewObject(engine::GameObject* object, bool skipDelay) {
  if (!object) return;
  object->SetActive(true);
  if (fadeInAnimation) {
    if (skipDelay) fadeInDelay = 0;
    for (engine::SpriteRenderer* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      sprite->color.a = 0;
      engine::Ref<engine::SpriteRenderer> renderer(sprite);
      tween::To<float>([renderer] { return renderer ? renderer->color.a : 1.0f; },
                       [renderer](float a) { if (renderer) renderer->color.a = a; }, 1.0f, fadeInDuration)
          .SetDelay(fadeInDelay)
          .SetEase(fadeInEasing);
    }
  }
  if (moveAnimation) {
    engine::Transform& moved = object->transform();
    const engine::Vector3 end = moved.LocalPosition();
    const float offset = uiConfig ? uiConfig->objectsFadeInPositionOffset : 0.0f;
    moved.SetLocalPosition({end.x, end.y + offset, end.z});
    engine::Ref<engine::GameObject> handle(object);
    tween::To<float>([handle] { return handle ? handle->transform().LocalPosition().y : 0.0f; },
                     [handle](float y) {
                       if (!handle) return;
                       engine::Vector3 p = handle->transform().LocalPosition();
                       handle->transform().SetLocalPosition({p.x, y, p.z});
                     },
                     end.y, moveDuration)
        .SetDelay(moveDelay)
        .SetEase(moveEasing);
  }
}

void ObjectTransformationController::HandleTransitionObject(bool hasVariationalTransition,
                                                            app::TransformationType transformationType,
                                                            bool isExtraVariation, const std::string& extraVariationId,
                                                            int variationIndex) {
  if (!transitionEffect) return;
  After(transitionEffectDelay, [this, hasVariationalTransition, transformationType, isExtraVariation, extraVariationId,
                                variationIndex] {
    SetObjectActive(ObjectChildType::Transition, true, false);
    engine::GameObject* effect = facade->transformEffectObject.Get();
    if (hasVariationalTransition) {
      const auto states = ChildrenNamed(effect, "State");
      if (variationIndex >= 0 && static_cast<std::size_t>(variationIndex) < states.size())
        states[static_cast<std::size_t>(variationIndex)]->SetActive(true);
    }
    if (isExtraVariation && facade->extraVariationController) {
      SetActive(facade->extraVariationController->GetExtraVariationTransition(extraVariationId), true);
      SetActive(facade->extraVariationController->GetGeneralTransition(), false);
    }
    if (facade->transformationType == T::AppearAndThenDisappear) {
      const char* part = transformationType == T::Appear ? "Appear" : transformationType == T::Disappear ? "Disappear" : nullptr;
      if (part) {
        // "Disappear" also contains "ppear": the appear effect is the child named for it alone.
        for (engine::GameObject* child : ChildrenNamed(effect, part))
          if (transformationType == T::Disappear || child->Name().find("Disappear") == std::string::npos) {
            child->SetActive(true);
            break;
          }
      }
    }
  });
}

void ObjectTransformationController::DeActiveTransitionObject(bool isFirstStepDone, bool isExtraVariation,
                                                              const std::vector<std::string>& extraVariationIds) {
  SetObjectActive(ObjectChildType::Transition, false, false);
  engine::GameObject* effect = facade->transformEffectObject.Get();
  for (engine::GameObject* state : ChildrenNamed(effect, "State")) state->SetActive(false);
  if (isExtraVariation && facade->extraVariationController)
    for (const std::string& id : extraVariationIds)
      SetActive(facade->extraVariationController->GetExtraVariationTransition(id), false);
  if (facade->transformationType == T::AppearAndThenDisappear)
    for (engine::GameObject* child : ChildrenNamed(effect, isFirstStepDone ? "Disappear" : "Appear"))
      if (isFirstStepDone || child->Name().find("Disappear") == std::string::npos) child->SetActive(false);
}

void ObjectTransformationController::Destroy(ObjectChildType type) {
  ObjectFacade::GameObjectRef* field = facade->InstantiatedField(type);
  if (field && *field) engine::Destroy(field->Get());
}

void ObjectTransformationController::UndoAppearTransform(bool isExtraVariation) {
  if (facade->transformationType != T::Appear) return;
  if (isExtraVariation && facade->newExtraVariationalObject) {
    Destroy(ObjectChildType::ExtraVariation);
    facade->newExtraVariationalObject.Reset();
    facade->NewExtraVariationObjectLoaded.Reset();
    facade->ExtraVariationsLoaded.clear();
    facade->TransitionObjectLoaded.Reset();
    facade->objectController->SetObjectState();
    return;
  }
  Destroy(ObjectChildType::After);
  facade->newObject.Reset();
}

void ObjectTransformationController::UndoRenovateTransform() {
  if (facade->transformationType == T::Renovate && facade->newObject && facade->oldObject) {
    Destroy(ObjectChildType::After);
    Destroy(ObjectChildType::Before);
    Destroy(ObjectChildType::Transition);
    Destroy(ObjectChildType::ExtraVariation);
    facade->newObject.Reset();
    facade->oldObject.Reset();
    facade->transformEffectObject.Reset();
    facade->objectController->LoadObjectAndInstantiate(
        facade->GetRelatedObjectResourcePath(ObjectChildType::Before, {}, 0), ObjectChildType::Before);
    return;
  }
  Destroy(ObjectChildType::ExtraVariation);
  facade->newExtraVariationalObject.Reset();
  facade->NewExtraVariationObjectLoaded.Reset();
  facade->ExtraVariationsLoaded.clear();
  facade->TransitionObjectLoaded.Reset();
  facade->objectController->SetObjectState();
}

void ObjectTransformationController::UndoRenovateWithVariation() {
  if (facade->transformationType != T::RenovateWithVariations) return;
  Destroy(ObjectChildType::ExtraVariation);
  facade->newExtraVariationalObject.Reset();
  // The previewed variation goes too; the saved state below brings back whatever look the object has.
  Destroy(ObjectChildType::AfterVariations);
  facade->newVariationalObject.Reset();
  facade->NewExtraVariationObjectLoaded.Reset();
  facade->ExtraVariationsLoaded.clear();
  facade->objectController->SetObjectState();
}

}  // namespace tilvane::meta
