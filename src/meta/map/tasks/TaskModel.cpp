/*
 * Finds the name of the object a task transforms, looking through the first part before the
 * second.
 */
#include "meta/map/tasks/TaskModel.h"

namespace tilvane::meta {

namespace {

const std::string* FirstObjectToTransform(const TaskPart& part) {
  // The first transformation step decides: if its list is empty, later steps are not tried.
  for (const TaskStep& step : part.steps)
    if (step.type == TaskStepType::ObjectTransformation)
      return step.objectsToTransformData.empty() ? nullptr : &step.objectsToTransformData.front().objectToTransform;
  return nullptr;
}

}  // namespace

std::string TaskModel::GetObjectToTransformName() const {
  if (const std::string* name = FirstObjectToTransform(firstPart)) return *name;
  if (const std::string* name = FirstObjectToTransform(secondPart)) return *name;
  return {};
}

}  // namespace tilvane::meta
