// Which look a map object shows and how its look templates are loaded. At start-up the object reads whether
// its first and second renovations are done (from the saved task progress) and shows the matching look:
// Before, After, its saved variation, its chosen extra variation, nothing, or it removes itself.
//
// Looks of Default objects are loaded from the built-in templates and instantiated on demand; Addressable
// objects carry every look and only switch children. Loading is synchronous: the callbacks run before the
// call returns. Every load reports back, also when there is nothing to load, so a task never waits forever.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "meta/map/objects/MapObjectHelper.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class ObjectFacade;
class ObjectVariationController;
class TaskData;

enum class ObjectLoadCause { None = 0, Initial = 1, RunTask = 2 };

class ObjectController final : public engine::Component, public di::IInjectable {
 public:
  using Action = std::function<void()>;
  using VariationsAction = std::function<void(const std::vector<ObjectVariationController*>&)>;
  using TemplateAction = std::function<void(engine::GameObject*)>;

  void Inject(di::Injector& in) override;

  ObjectFacade* facade = nullptr;
  TaskData* taskData = nullptr;
  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  app::MapData* mapData = nullptr;

  bool hasVariationPopup = false;
  bool IsFirstStepDone = false;
  bool IsSecondStepDone = false;

  // Start-up: the flags from saved progress, then the look.
  void Start() override;

  void SetStepsDoneFlags();
  void SetObjectState();
  void SetNormalObjectState();
  void HandleObjectState(bool isDone, bool isSecondStepDone);
  void ActiveVariation(int variationIndex, bool isFirstTime, bool isExtraVariation,
                       const std::string& extraVariationId, bool isStaticVariation);

  void LoadVariations(const VariationsAction& onComplete, bool fireEvent);
  void LoadNewObjectVariation(const std::function<void(ObjectVariationController*)>& onComplete);
  void LoadObjectForTransform(ObjectChildType type, const Action& onComplete, const std::string& extraVariationId,
                              bool isPreviewing, bool isExtraVariation);
  void LoadRelatedObjectsForTransform(const Action& onComplete, bool isExtraVariation,
                                      const std::vector<std::string>& extraVariationIds, bool isPreviewing);

  // A missing template logs "Error in loading asset <name>" and shows nothing.
  engine::GameObject* InstantiateObject(engine::GameObject* loadedTemplate, ObjectChildType type,
                                        const Action& onComplete = {});
  void LoadObjectAndInstantiate(const std::string& path, ObjectChildType type, const TemplateAction& onComplete = {});
  // An empty path, or one that leaves the built-in templates, logs and yields nothing.
  engine::GameObject* LoadObject(const std::string& path);
  void UnloadObject(engine::GameObject* loadedTemplate);

  bool HasVariationPopup() const;
  void SetHasVariationPopup(bool value) { hasVariationPopup = value; }
  // A season-pass object offers no variations while the pass runs.
  bool CheckIgnoreVariation() const;
  int GetVariationIndex(const std::string& objectName) const;
  bool DoesObjectHaveStaticVariationType() const;
  bool HasRelatedTasks() const;

 private:
  const std::vector<ObjectRelatedTaskData>* RelatedTasks() const;
  // Shows one look: switches children of an Addressable object, else instantiates the look's template.
  void ShowLook(ObjectChildType type, int variationIndex);
  void DestroyShown(ObjectChildType type);
};

}  // namespace tilvane::meta
