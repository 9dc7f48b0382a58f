// One renovatable map object: its configuration, the looks it shows now (child objects under
// `viewTransform`) and the look templates loaded for it but not yet shown. The object is known everywhere by
// its scene name; a clone's name ends in "(Clone)".
//
// A loaded template is an inactive object kept under the facade's own hidden holder; showing it makes a
// fresh instance of the same template path under `viewTransform`.
#pragma once
#include <string>
#include <vector>

#include "app/config/MapObjectsContainer.h"
#include "meta/map/objects/MapObjectHelper.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::meta {

class ObjectController;
class ObjectTransformationController;
class ObjectExtraVariationController;
class ObjectVariationController;
class ExtraVariationController;

class ObjectFacade final : public engine::Component, public di::IInjectable {
 public:
  using GameObjectRef = engine::Ref<engine::GameObject>;

  void Inject(di::Injector& in) override;

  app::MapData* mapData = nullptr;
  ObjectController* objectController = nullptr;
  ObjectTransformationController* transformationController = nullptr;
  ObjectExtraVariationController* extraVariationController = nullptr;

  TaskContext context = TaskContext::MetaGameStory;
  app::TransformationType transformationType = app::TransformationType::None;
  ObjectType objectType = ObjectType::Default;
  int mapIndex = 0;

  GameObjectRef oldObject;
  GameObjectRef newObject;
  GameObjectRef newVariationalObject;
  GameObjectRef newExtraVariationalObject;
  GameObjectRef transformEffectObject;

  std::vector<ObjectVariationController*> variations;  // Addressable objects: their variation children
  engine::Transform* viewTransform = nullptr;           // where looks are shown; the object itself when unset
  GameObjectRef colliders;
  ObjectFacade* variationParentObject = nullptr;
  std::vector<ObjectFacade*> variationChildObjects;

  GameObjectRef OldObjectLoaded;
  GameObjectRef NewObjectLoaded;
  GameObjectRef TransitionObjectLoaded;
  GameObjectRef NewVariationalObjectLoaded;
  GameObjectRef NewExtraVariationObjectLoaded;
  std::vector<ObjectVariationController*> VariationsLoaded;
  std::vector<ExtraVariationController*> ExtraVariationsLoaded;
  ObjectVariationController* StaticVariationLoaded = nullptr;

  const std::string& ObjectName() const;
  // The name the object's tasks know it by: its own, without a trailing "(Clone)".
  std::string ConfiguredName() const;
  bool IsMeta() const { return context != TaskContext::FashionGame; }
  engine::Transform& ViewTransform() const;
  // Inactive holder of the loaded templates.
  engine::Transform& TemplateHolder();

  std::string GetRelatedObjectResourcePath(ObjectChildType type, const std::string& extraVariationId,
                                           int variationIndex) const;
  // Other child types are ignored.
  void SetInstantiatedObject(ObjectChildType type, engine::GameObject* object);
  void SetLoadedObject(ObjectChildType type, engine::GameObject* loadedTemplate);
  void SetLoadedObject(std::vector<ObjectVariationController*> list, bool fireEvent);
  void SetExtraLoadedObject(std::vector<ExtraVariationController*> list, bool fireEvent);
  GameObjectRef* InstantiatedField(ObjectChildType type);
  GameObjectRef* LoadedField(ObjectChildType type);
  void SetCollidersActive(bool active);

 private:
  GameObjectRef _templateHolder;
};

}  // namespace tilvane::meta
