/*
 * Decides which look a map object shows and builds that look on screen. Start turns saved task
 * progress into two flags; SetObjectState then hands over to the extra-variation controller or
 * goes through HandleObjectState, where ObjectLook picks the look and ShowLook puts it up.
 * Templates take two stages: LoadObject makes a hidden instance under the facade's holder and
 * stamps it with its path, and InstantiateObject uses that path to create a second, visible
 * instance under the view transform. The facade keeps both kinds of reference, so the transform
 * loads and ActiveVariation share state through it.
 */
#include "meta/map/objects/ObjectController.h"

#include <algorithm>
#include <cctype>

#include "app/services/MapData.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectLook.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "storage/FashionData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

namespace {

// LoadVariations probes indices 0, 1 and 2, so its list has this many entries even when a template
// is missing.
constexpr int kVariationCount = 3;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Object names come from downloaded tasks: a look is only ever one of the built-in templates, never a path
// that climbs out of them or names a disk.
bool IsSafeTemplatePath(const std::string& path) {
  if (path.empty() || path.front() == '\\' || path.front() == '/') return false;
  if (path.find(':') != std::string::npos) return false;
  std::size_t start = 0;
  // Walks the path one segment at a time, with either slash as separator. For "a/../b" the
  // segments start at 0, 2 and 5, and the second equals ".." and is refused; "a..b" is a single
  // segment and passes. The <= also visits the empty segment after a trailing slash, where start
  // equals the size and compare is still valid.
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

// All three may stay null, and the methods test for that: without taskData there are no related
// tasks, without playerPrefsManager the flags keep their values and the variation index is 0, and
// without mapData no apply event is fired.
void ObjectController::Inject(di::Injector& in) { in.Optional(taskData).Optional(playerPrefsManager).Optional(mapData); }

void ObjectController::Start() {
  // The flags come first because the normal look is chosen from them; in the other order a
  // renovated object would start with its unrenovated look.
  SetStepsDoneFlags();
  SetObjectState();
}

// Tries the object's runtime name first, then the name without a "(Clone)" suffix, so an
// instantiated copy finds the tasks listed for its original. The pointer refers into taskData's
// map and is only good while that entry exists.
const std::vector<ObjectRelatedTaskData>* ObjectController::RelatedTasks() const {
  if (!taskData || !facade) return nullptr;
  const auto& map = taskData->ObjectNameToRelatedTasks;
  if (auto it = map.find(facade->ObjectName()); it != map.end()) return &it->second;
  if (auto it = map.find(facade->ConfiguredName()); it != map.end()) return &it->second;
  return nullptr;
}

bool ObjectController::HasRelatedTasks() const { return RelatedTasks() != nullptr; }

void ObjectController::SetStepsDoneFlags() {
  const std::vector<ObjectRelatedTaskData>* related = RelatedTasks();
  // Leaves the flags untouched, false by default. A non-null result also proves that facade is
  // set, which the lines below rely on.
  if (!related || !playerPrefsManager) return;
  const bool isMeta = facade->IsMeta();
  TaskProgress progress;
  // Meta objects take their progress from TasksData, the others from FashionData. TaskProgress
  // holds pointers to the saved collections, not copies, so it is used only within this call.
  if (isMeta) {
    storage::TasksData& tasks = *playerPrefsManager->TasksData;
    progress = {tasks.LastDoneTaskNumber(), &tasks.OutOfOrderDoneTasks(), &tasks.IncompleteDoublePartTasks()};
  } else {
    storage::FashionData& fashion = *playerPrefsManager->FashionData;
    progress = {fashion.LastDoneTaskNumber(), &fashion.OutOfOrderDoneTasks(), &fashion.IncompleteDoublePartTasks()};
  }
  IsFirstStepDone = MapObjectHelper::IsFirstObjectTransformationDone(*related, progress);
  IsSecondStepDone = MapObjectHelper::IsSecondObjectTransformationDone(*related, progress, isMeta);
}

// Extra-variation mode wins over the normal look. HandleObjectState is then skipped, so
// hasVariationPopup keeps its value and the colliders can only be switched on, by
// ActivateColliderIfNecessary.
void ObjectController::SetObjectState() {
  if (facade->extraVariationController && facade->extraVariationController->IsInExtraVariationMode())
    facade->extraVariationController->SetExtraVariationState();
  else
    SetNormalObjectState();
}

// An object without related tasks is shown as not renovated, whatever the two flags hold.
void ObjectController::SetNormalObjectState() {
  if (HasRelatedTasks()) HandleObjectState(IsFirstStepDone, IsSecondStepDone);
  else HandleObjectState(false, false);
}

void ObjectController::HandleObjectState(bool isDone, bool isSecondStepDone) {
  using T = app::TransformationType;
  const T type = facade->transformationType;
  // With related variations the saved index is read under the parent's name, so this object
  // follows the choice made for its parent. The look itself is still worked out for the object's
  // own name.
  std::string savedFrom = facade->ConfiguredName();
  if (type == T::RenovateWithRelatedVariations && facade->variationParentObject)
    savedFrom = facade->variationParentObject->ConfiguredName();
  const ObjectLook look = ObjectLook::For(facade->ConfiguredName(), type, facade->objectType, isDone,
                                          isSecondStepDone, GetVariationIndex(savedFrom));
  facade->SetCollidersActive(look.collidersActive);
  // An object that removes itself must stop here: nothing may be shown on it, and the popup flag
  // no longer matters.
  if (look.destroyed) {
    engine::Destroy(gameObject());
    return;
  }
  if (look.shown) ShowLook(*look.shown, look.variationIndex);
  // The popup flag is overwritten only in a state that has variations. A RenovateAndThenVariations
  // object whose second step is open, for example, keeps the value it had.
  const bool variationsState = type == T::RenovateWithVariations ||
                               (type == T::RenovateAndThenVariations && isSecondStepDone) ||
                               type == T::RenovateWithRelatedVariations;
  if (variationsState) hasVariationPopup = look.hasVariationPopup;
  // Has to follow SetCollidersActive above: the look may have switched the colliders off, and this
  // turns them on again when unlocked extras still give the player a choice.
  if (facade->extraVariationController) facade->extraVariationController->ActivateColliderIfNecessary();
}

void ObjectController::ShowLook(ObjectChildType type, int variationIndex) {
  // The children already exist, so only their active flags change. For AfterVariations both the
  // old and the new child go off and one variation stays on: index 1 of three gives off, on, off,
  // and an index outside the list leaves them all off.
  if (facade->objectType == ObjectType::Addressable) {
    if (facade->oldObject) facade->oldObject->SetActive(type == ObjectChildType::Before);
    if (facade->newObject) facade->newObject->SetActive(type == ObjectChildType::After);
    if (type == ObjectChildType::AfterVariations)
      for (std::size_t i = 0; i < facade->variations.size(); ++i)
        if (facade->variations[i]) facade->variations[i]->gameObject().SetActive(static_cast<int>(i) == variationIndex);
    return;
  }
  LoadObjectAndInstantiate(facade->GetRelatedObjectResourcePath(type, {}, variationIndex), type);
}

// Takes down the look recorded for this type. A type without a field, or with an empty one, is a
// no-op, so ActiveVariation can call it for looks that were never shown.
void ObjectController::DestroyShown(ObjectChildType type) {
  ObjectFacade::GameObjectRef* field = facade->InstantiatedField(type);
  if (!field || !*field) return;
  // Addressable looks are part of the object: they are switched off, never removed.
  if (facade->objectType == ObjectType::Addressable) {
    (*field)->SetActive(false);
    return;
  }
  engine::Destroy(field->Get());
  // Clears the reference so that later calls see no shown look of this type.
  field->Reset();
}

void ObjectController::ActiveVariation(int variationIndex, bool isFirstTime, bool isExtraVariation,
                                       const std::string& extraVariationId, bool isStaticVariation) {
  // Clears the after looks first, because InstantiateObject takes nothing down and the new look
  // would otherwise stand on top of the old one.
  DestroyShown(ObjectChildType::AfterVariations);
  DestroyShown(ObjectChildType::ExtraVariation);
  DestroyShown(ObjectChildType::After);
  // Passes the choice on to the child objects, which in turn pass it to theirs, so the child links
  // must not form a loop. Children get the plain variation index even when this object itself
  // switches to an extra variation.
  if (!isFirstTime)
    for (ObjectFacade* child : facade->variationChildObjects)
      if (child && child->objectController) child->objectController->ActiveVariation(variationIndex, false, false, {}, false);
  // ActiveExtraVariation fires the apply event itself, so returning here keeps it from firing
  // twice.
  if (isExtraVariation) {
    if (facade->extraVariationController) facade->extraVariationController->ActiveExtraVariation(extraVariationId);
    return;
  }
  // Static types have one after look and no index to choose, so the look is worked out again from
  // the step flags. This path fires no apply event.
  if (isStaticVariation) {
    HandleObjectState(IsFirstStepDone, IsSecondStepDone);
    return;
  }
  // A negative index cast straight to size_t would become a huge number; clamped, -1 checks slot
  // 0.
  const auto index = static_cast<std::size_t>(std::max(variationIndex, 0));
  if (facade->VariationsLoaded.size() > index && facade->VariationsLoaded[index])
    InstantiateObject(&facade->VariationsLoaded[index]->gameObject(), ObjectChildType::AfterVariations);
  else
    ShowLook(ObjectChildType::AfterVariations, variationIndex);
  if (mapData) mapData->FireVariationApply();
}

void ObjectController::LoadVariations(const VariationsAction& onComplete, bool fireEvent) {
  std::vector<ObjectVariationController*> list;
  for (int i = 0; i < kVariationCount; ++i) {
    engine::GameObject* loaded =
        LoadObject(facade->GetRelatedObjectResourcePath(ObjectChildType::AfterVariations, {}, i));
    // A missing template leaves a null entry, so users of the list must check each one.
    list.push_back(loaded ? loaded->GetComponent<ObjectVariationController>() : nullptr);
  }
  // Orders by the last digit of the template name, with null counting as 0. The sort is stable, so
  // entries with equal digits stay in index order.
  std::stable_sort(list.begin(), list.end(), ObjectVariationControllerComparer{});
  // The callback must run before the list is moved into the facade. It therefore sees the new list
  // while facade->VariationsLoaded still holds the previous one.
  if (onComplete) onComplete(list);
  facade->SetLoadedObject(std::move(list), fireEvent);
}

// Hands over the variation component of the After template, or null when the template or the
// component is missing. The facade does not record it, so the callback is the only place the
// pointer is given out.
void ObjectController::LoadNewObjectVariation(const std::function<void(ObjectVariationController*)>& onComplete) {
  engine::GameObject* loaded = LoadObject(facade->GetRelatedObjectResourcePath(ObjectChildType::After, {}, 0));
  if (onComplete) onComplete(loaded ? loaded->GetComponent<ObjectVariationController>() : nullptr);
}

void ObjectController::LoadObjectForTransform(ObjectChildType type, const Action& onComplete,
                                              const std::string& extraVariationId, bool isPreviewing,
                                              bool isExtraVariation) {
  if (type == ObjectChildType::Transition && isExtraVariation) {
    // An extra variation brings its own transition; there is nothing to load, and the caller goes on.
    if (onComplete) onComplete();
    return;
  }
  if (type == ObjectChildType::TempAfterVariations) {
    // No event for the plain variations: the extras loaded next fire it, and only when their list
    // is not empty.
    LoadVariations({}, false);
    auto* extras = facade->extraVariationController;
    std::vector<ExtraVariationController*> loadedExtras;
    if (extras)
      extras->LoadExtraVariations(ObjectLoadCause::None, true,
                                  [&](const std::vector<ExtraVariationController*>& list) { loadedExtras = list; },
                                  isPreviewing);
    if (!loadedExtras.empty()) {
      // Matches the id as a case-insensitive part of the template name, so "gold" finds
      // "Bench_Gold". The last match wins, and an empty id matches every name.
      const std::string wanted = Lower(extraVariationId);
      for (ExtraVariationController* extra : loadedExtras)
        if (extra && Lower(extra->gameObject().Name()).find(wanted) != std::string::npos)
          facade->NewExtraVariationObjectLoaded = &extra->gameObject();
      facade->ExtraVariationsLoaded = loadedExtras;
    }
    if (onComplete) onComplete();
    return;
  }
  // A failed load stores null, and the callback still runs.
  facade->SetLoadedObject(type, LoadObject(facade->GetRelatedObjectResourcePath(type, extraVariationId, 0)));
  if (onComplete) onComplete();
}

// Loads what a task's transformation needs, chosen by transformation type. onComplete is handed
// only to the last load of each case, so it runs once, after everything is stored. Just the first
// of extraVariationIds is used.
void ObjectController::LoadRelatedObjectsForTransform(const Action& onComplete, bool isExtraVariation,
                                                      const std::vector<std::string>& extraVariationIds,
                                                      bool isPreviewing) {
  using T = app::TransformationType;
  const std::string firstId = extraVariationIds.empty() ? std::string() : extraVariationIds.front();
  if (isExtraVariation && facade->extraVariationController &&
      facade->extraVariationController->doesHaveExtraVariationActive) {
    LoadObjectForTransform(ObjectChildType::Transition, {}, firstId, isPreviewing, true);
    LoadObjectForTransform(ObjectChildType::ExtraVariation, {}, firstId, isPreviewing, true);
  }
  switch (facade->transformationType) {
    // No After template is loaded here, since the renovated look of this type is itself one of the
    // variations.
    case T::RenovateWithVariations:
      LoadObjectForTransform(ObjectChildType::Transition, {}, {}, isPreviewing, isExtraVariation);
      LoadObjectForTransform(ObjectChildType::TempAfterVariations, onComplete, firstId, isPreviewing, isExtraVariation);
      return;
    case T::Disappear:
      LoadObjectForTransform(ObjectChildType::Transition, onComplete, {}, isPreviewing, isExtraVariation);
      return;
    case T::RenovateAndThenVariations:
    case T::RenovateWithRelatedVariations:
      // These two types pass isPreviewing as false whatever the caller asked, so only unlocked
      // extras are loaded for them.
      LoadObjectForTransform(ObjectChildType::Transition, {}, {}, false, isExtraVariation);
      LoadObjectForTransform(ObjectChildType::After, {}, {}, false, isExtraVariation);
      LoadObjectForTransform(ObjectChildType::TempAfterVariations, onComplete, {}, false, isExtraVariation);
      return;
    case T::Renovate:
    case T::Appear:
    case T::AppearAndThenDisappear:
      LoadObjectForTransform(ObjectChildType::Transition, {}, {}, isPreviewing, isExtraVariation);
      LoadObjectForTransform(ObjectChildType::After, onComplete, {}, isPreviewing, isExtraVariation);
      return;
    case T::None:
      // Nothing changes on this object; the step player must not wait for it.
      if (onComplete) onComplete();
      return;
  }
}

engine::GameObject* ObjectController::InstantiateObject(engine::GameObject* loadedTemplate, ObjectChildType type,
                                                        const Action& onComplete) {
  // This type stands for a whole list of templates and has no single instance to show.
  if (type == ObjectChildType::TempAfterVariations) return nullptr;
  // The given object is not copied. Its LoadedTemplate holds the path to instantiate from, so an
  // object that did not come from LoadObject fails just as null does.
  const LoadedTemplate* source = loadedTemplate ? loadedTemplate->GetComponent<LoadedTemplate>() : nullptr;
  engine::GameObject* instance =
      source ? engine::Resources::TryInstantiate(source->path, &facade->ViewTransform()) : nullptr;
  if (!instance) {
    core::Log::Error("Error in loading asset " + facade->ObjectName());
    return nullptr;
  }
  instance->SetActive(true);
  // Runs before the new instance is recorded, so a callback reading the facade still finds the
  // earlier reference. It is not called when instantiation fails.
  if (onComplete) onComplete();
  facade->SetInstantiatedObject(type, instance);
  // The loaded template stays with the facade: the variation lists and later shows still name it.
  return instance;
}

void ObjectController::LoadObjectAndInstantiate(const std::string& path, ObjectChildType type,
                                                const TemplateAction& onComplete) {
  // Stopping here gives one log line; going on would add the loading error from InstantiateObject.
  if (path.empty()) {
    core::Log::Error("Asset path is empty in " + facade->ObjectName() + "!");
    return;
  }
  engine::GameObject* loaded = LoadObject(path);
  InstantiateObject(loaded, type);
  // The callback receives the hidden template, not the visible instance, and gets null when
  // loading failed.
  if (onComplete) onComplete(loaded);
}

engine::GameObject* ObjectController::LoadObject(const std::string& path) {
  if (path.empty()) {
    core::Log::Error("Asset path is empty in " + facade->ObjectName() + "!");
    return nullptr;
  }
  const std::string name = MapObjectHelper::TemplateName(path);
  if (!IsSafeTemplatePath(name)) {
    core::Log::Error("[Object Controller] refused look path \"" + name + "\" of " + facade->ObjectName());
    return nullptr;
  }
  // Returns null without logging. When the result goes on to InstantiateObject, the error is
  // logged there.
  if (!engine::Resources::HasTemplate(name)) return nullptr;
  engine::GameObject& loaded = engine::Resources::Instantiate(name, &facade->TemplateHolder());
  std::string loadedName = loaded.Name();
  // Drops the seven characters of "(Clone)". Variations are sorted by the last character of this
  // name: "Bench_2(Clone)" would end in ")" and count as 0, while "Bench_2" counts as 2.
  if (loadedName.ends_with("(Clone)")) loaded.SetName(loadedName.substr(0, loadedName.size() - 7));
  // InstantiateObject finds its source through this stamp; without it the template could not be
  // shown.
  loaded.AddComponent<LoadedTemplate>().path = name;
  if (auto* variation = loaded.GetComponent<ObjectVariationController>()) variation->templatePath = name;
  return &loaded;
}

// Destroys only the hidden template. Instances shown from it are separate objects and stay.
void ObjectController::UnloadObject(engine::GameObject* loadedTemplate) {
  if (loadedTemplate) engine::Destroy(*loadedTemplate);
}

// The stored flag is enough by itself; otherwise the answer comes from type and progress, which
// covers objects whose HandleObjectState has not run. RenovateWithVariations needs one finished
// step, RenovateAndThenVariations both.
bool ObjectController::HasVariationPopup() const {
  using T = app::TransformationType;
  if (hasVariationPopup) return true;
  if (facade->transformationType == T::RenovateAndThenVariations) return IsFirstStepDone && IsSecondStepDone;
  if (facade->transformationType == T::RenovateWithVariations) return IsFirstStepDone;
  return false;
}

bool ObjectController::CheckIgnoreVariation() const {
  if (facade->context != TaskContext::SeasonPass || !playerPrefsManager || !playerPrefsManager->SeasonPassData)
    return false;
  return playerPrefsManager->SeasonPassData->LiveEventClientData().isActive;
}

// The store depends on this object's own kind, even when the name passed in is that of its
// variation parent. Without a preferences manager the first variation, index 0, is used.
int ObjectController::GetVariationIndex(const std::string& objectName) const {
  if (!playerPrefsManager) return 0;
  if (!facade->IsMeta()) return playerPrefsManager->FashionData->GetObjectVariation(objectName);
  return playerPrefsManager->MetaGameData->GetObjectVariation(objectName);
}

bool ObjectController::DoesObjectHaveStaticVariationType() const {
  return facade->transformationType == app::TransformationType::Renovate ||
         facade->transformationType == app::TransformationType::Appear;
}

}  // namespace tilvane::meta
