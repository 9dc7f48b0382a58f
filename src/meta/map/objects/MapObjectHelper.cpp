/*
 * Builds template paths for object looks and works out from the task catalogue and the saved
 * progress how far an object is renovated. GetObjectRelatedTaskNumbers gathers the entries of each
 * object, and the two step tests then read such a list by position, the first entry for the first
 * step and the next for the second. Nothing is stored between calls, so callers pass in the
 * catalogue and progress each time.
 */
#include "meta/map/objects/MapObjectHelper.h"

#include <algorithm>
#include <stdexcept>

#include "meta/map/tasks/TaskContainer.h"

namespace tilvane::meta {

namespace {

bool Contains(const std::vector<int>* list, int number) {
  return list != nullptr && std::find(list->begin(), list->end(), number) != list->end();
}

bool IsDone(const ObjectRelatedTaskData& entry, const TaskProgress& progress) {
  // Tasks up to the last done number count as done; later ones only if listed. With last done 7
  // and 9 in the out-of-order list, tasks 7 and 9 are done and 8 is not.
  return progress.lastDoneTaskNumber >= entry.taskNumber || Contains(progress.outOfOrderDoneTasks, entry.taskNumber);
}

void AddRelated(std::map<std::string, std::vector<ObjectRelatedTaskData>>& map, const std::string& name,
                ObjectRelatedTaskData entry) {
  auto& list = map[name];
  list.push_back(entry);
  // Sorted again after each addition, as the step tests depend on the order. Entries the comparer
  // holds equal stay in the order they were added.
  std::stable_sort(list.begin(), list.end(), ObjectRelatedTaskDataComparer{});
}

}  // namespace

std::string MapObjectHelper::GetResourcesPath(const app::MapObjectData& object, ObjectChildType type, bool isMeta,
                                              int variationIndex) {
  return GetResourcesPath(object.name, object.mapIndex, type, isMeta, variationIndex);
}

std::string MapObjectHelper::GetResourcesPath(const std::string& objectName, int mapIndex, ObjectChildType type,
                                              bool isMeta, int variationIndex) {
  std::string suffix;
  switch (type) {
    case ObjectChildType::Before: suffix = "Before"; break;
    case ObjectChildType::After: suffix = "After"; break;
    // The index is zero-based but the file names start at 1, so index 0 gives "Variation_1".
    case ObjectChildType::AfterVariations: suffix = "Variation_" + std::to_string(variationIndex + 1); break;
    case ObjectChildType::Transition: suffix = "Transition"; break;
    default: throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " has no look path");
  }
  // Only the story folder depends on mapIndex; for fashion it is ignored. Object "Bench" on map 2
  // with type Before gives Prefabs\MetaGame\Maps\Map2\Bench_Before.prefab.
  const std::string folder =
      isMeta ? std::string(MetaGameRoot) + "\\Maps\\Map" + std::to_string(mapIndex) : std::string(FashionGameRoot);
  return folder + "\\" + objectName + "_" + suffix + std::string(TemplateExtension);
}

std::string MapObjectHelper::GetExtraVariationObjectResourcesPath(const std::string& objectName, int mapIndex,
                                                                  const std::string& extraVariationId) {
  // Unlike GetResourcesPath, this adds no extension and has no fashion form.
  return std::string(MetaGameRoot) + "\\Maps\\Map" + std::to_string(mapIndex) + "\\" + objectName +
         "_ExtraVariation_" + extraVariationId;
}

std::string MapObjectHelper::TemplateName(const std::string& path) {
  const std::string_view extension = TemplateExtension;
  if (path.size() >= extension.size() && path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
    return path.substr(0, path.size() - extension.size());
  return path;
}

// The pointers lead into the container, so it must outlive the result and its version lists must
// not change meanwhile.
std::vector<const TaskModel*> MapObjectHelper::GetAllTasks(const TaskContainer& container, const std::string& cohort) {
  std::vector<const TaskModel*> tasks;
  for (const TaskModelVersions& versions : container.taskModelVersions)
    for (const TaskModelData& version : versions.taskModelVersions)
      if (version.cohort == cohort) tasks.push_back(&version.taskModel);
  return tasks;
}

// One task can fill both steps: a double-part task 12 that transforms "Bench" once in each part
// gives it the entries {12, false} and {12, true}. Repeats are not merged, so an object named
// twice in one part gets two entries.
std::map<std::string, std::vector<ObjectRelatedTaskData>> MapObjectHelper::GetObjectRelatedTaskNumbers(
    const TaskContainer& container, const std::string& cohort) {
  std::map<std::string, std::vector<ObjectRelatedTaskData>> related;
  for (const TaskModel* task : GetAllTasks(container, cohort)) {
    for (const TaskStep& step : task->firstPart.steps) {
      if (step.type != TaskStepType::ObjectTransformation) continue;
      for (const ObjectTransformStepData& entry : step.objectsToTransformData)
        if (!entry.isExtraVariation) AddRelated(related, entry.objectToTransform, {task->number, false});
    }
    if (!task->isDoublePart) continue;
    for (const TaskStep& step : task->secondPart.steps) {
      if (step.type != TaskStepType::ObjectTransformation) continue;
      for (const ObjectTransformStepData& entry : step.objectsToTransformData)
        AddRelated(related, entry.objectToTransform, {task->number, true});
    }
  }
  return related;
}

bool MapObjectHelper::IsFirstObjectTransformationDone(const std::vector<ObjectRelatedTaskData>& relatedTasks,
                                                      const TaskProgress& progress) {
  if (relatedTasks.empty()) return false;
  const ObjectRelatedTaskData& first = relatedTasks.front();
  if (IsDone(first, progress)) return true;
  // A double-part task that is only half done is not in the done lists, yet its first part has
  // already changed the object. An entry for the second part must wait for the whole task.
  return !first.isSecondPartOfTheTask && Contains(progress.incompleteDoublePartTasks, first.taskNumber);
}

bool MapObjectHelper::IsSecondObjectTransformationDone(const std::vector<ObjectRelatedTaskData>& relatedTasks,
                                                       const TaskProgress& progress, bool isMeta) {
  // Exactly two entries are needed: an object with one renovation has no second step, and one with
  // three or more also gets false here.
  if (relatedTasks.size() != 2) return false;
  const ObjectRelatedTaskData& second = relatedTasks[1];
  if (IsDone(second, progress)) return true;
  // A half-done task counts for the second step only on the story side; for fashion the task must
  // be done.
  return isMeta && !second.isSecondPartOfTheTask && Contains(progress.incompleteDoublePartTasks, second.taskNumber);
}

}  // namespace tilvane::meta
