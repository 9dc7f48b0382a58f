/*
 * Checks an authored task against the limits of the maps and reports its faults as text.
 * MapTaskModelRules turns a cohort's maps into a map count and a name test; CheckTaskModel applies
 * them to the model and to both parts, collecting every fault instead of stopping at the first. An
 * empty result means the task may be played.
 */
#include "meta/map/tasks/TaskModelCheck.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>

#include "app/config/MapObjectsContainer.h"

namespace tilvane::meta {
namespace {

// The prefix must be given in lower case, as only the text is folded. The cast keeps tolower
// defined for bytes above 127.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

void CheckPart(const TaskPart& part, const char* partName, const TaskModelRules& rules,
               std::vector<std::string>& faults) {
  for (std::size_t i = 0; i < part.steps.size(); ++i) {
    const TaskStep& step = part.steps[i];
    const std::string where = std::string(partName) + " step " + std::to_string(i + 1) + ": ";
    const int type = static_cast<int>(step.type);
    // A type outside the range gets this one fault, and the step's other fields are not looked at.
    if (type < static_cast<int>(TaskStepType::CameraSetup) || type > static_cast<int>(TaskStepType::OpenUrl)) {
      faults.push_back(where + "type " + std::to_string(type) + " is not a step type (1 to 20)");
      continue;
    }
    // Map indexes start at 0, so with 3 maps index 2 passes and 3 is a fault. A negative mapCount
    // turns the test off.
    if (step.type == TaskStepType::SwitchMap && rules.mapCount >= 0 && step.mapIndex >= rules.mapCount)
      faults.push_back(where + "mapIndex " + std::to_string(step.mapIndex) + " is past the cohort's " +
                       std::to_string(rules.mapCount) + " maps");
    if (step.type == TaskStepType::OpenUrl && !IsWebAddress(step.url))
      faults.push_back(where + "url \"" + step.url + "\" is not an http or https address");
    if (step.type == TaskStepType::ObjectTransformation && rules.isMapObject)
      for (const ObjectTransformStepData& entry : step.objectsToTransformData)
        if (!rules.isMapObject(entry.objectToTransform))
          faults.push_back(where + "objectToTransform \"" + entry.objectToTransform + "\" is not an object of the maps");
  }
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

std::vector<std::string> CheckTaskModel(const TaskModel& model, const TaskModelRules& rules) {
  std::vector<std::string> faults;
  if (rules.mapCount >= 0 && model.mapIndex >= rules.mapCount)
    faults.push_back("mapIndex " + std::to_string(model.mapIndex) + " is past the cohort's " +
                     std::to_string(rules.mapCount) + " maps");
  CheckPart(model.firstPart, "firstPart", rules, faults);
  // Checked even when isDoublePart is false, so a fault in an unused second part also refuses the
  // task.
  CheckPart(model.secondPart, "secondPart", rules, faults);
  return faults;
}

TaskModelRules MapTaskModelRules(const app::MapObjectsContainer& maps, std::string_view cohort) {
  TaskModelRules rules;
  const app::MapCohort* defaultRow = maps.GetDefaultCohort();
  // An unknown cohort falls back to the default row; with neither, the rules are returned as
  // constructed.
  const app::MapCohort* row = defaultRow;
  for (const app::MapCohort& candidate : maps.mapCohorts)
    if (candidate.cohort == cohort) {
      row = &candidate;
      break;
    }
  if (row == nullptr) return rules;
  rules.mapCount = static_cast<int>(row->maps.size());
  auto names = std::make_shared<std::set<std::string, std::less<>>>();
  // Objects of the default cohort are accepted too, while mapCount comes from the chosen row
  // alone. If both are the same row, the set absorbs the repeats.
  for (const app::MapCohort* source : {row, defaultRow})
    if (source != nullptr)
      for (const app::MapConfig& map : source->maps)
        for (const app::MapObjectData& object : map.objects) names->insert(object.name);
  // The lambda shares ownership of the names, so the rules can be copied and can outlive the
  // container.
  rules.isMapObject = [names](const std::string& name) { return names->contains(name); };
  return rules;
}

}  // namespace tilvane::meta
