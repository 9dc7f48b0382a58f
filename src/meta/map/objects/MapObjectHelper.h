// What the map objects need to know of their looks and their tasks: the template path of each look, which
// tasks renovate which object, and whether an object's first and second step are done.
//
// Look templates sit under "Prefabs\MetaGame\Maps\Map<m>" (story) or "Prefabs\FashionGame" (fashion), named
// "<object>_Before", "_After", "_Variation_<1..3>", "_Transition". Object names come from authored and
// downloaded tasks; the resource loader resolves them only inside the built-in resource root.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "meta/map/tasks/ObjectRelatedTaskData.h"

namespace tilvane::meta {

struct TaskContainer;

enum class ObjectChildType { Before = 0, After = 1, AfterVariations = 2, TempAfterVariations = 3, Transition = 4, ExtraVariation = 5 };

// Default objects load their looks on demand; Addressable objects carry every look and switch children.
enum class ObjectType { Default = 0, Addressable = 1 };

// The saved progress of one side (story or fashion) that the step tests read.
struct TaskProgress {
  int lastDoneTaskNumber = 0;
  const std::vector<int>* outOfOrderDoneTasks = nullptr;
  const std::vector<int>* incompleteDoublePartTasks = nullptr;
};

struct MapObjectHelper {
  static constexpr std::string_view MetaGameRoot = "Prefabs\\MetaGame";
  static constexpr std::string_view FashionGameRoot = "Prefabs\\FashionGame";
  static constexpr std::string_view TemplateExtension = ".prefab";

  // variationIndex is zero-based; TempAfterVariations and ExtraVariation throw std::out_of_range naming "type".
  static std::string GetResourcesPath(const app::MapObjectData& object, ObjectChildType type, bool isMeta,
                                      int variationIndex);
  static std::string GetResourcesPath(const std::string& objectName, int mapIndex, ObjectChildType type, bool isMeta,
                                      int variationIndex);
  static std::string GetExtraVariationObjectResourcesPath(const std::string& objectName, int mapIndex,
                                                          const std::string& extraVariationId);
  // The path without its extension: the name the built-in resources know the template by.
  static std::string TemplateName(const std::string& path);

  // Every model of the cohort's versions, in catalogue order.
  static std::vector<const struct TaskModel*> GetAllTasks(const TaskContainer& container, const std::string& cohort);
  // Object name to its renovations, sorted: first parts (not extra variations), then second parts of
  // double-part tasks (extra variations included).
  static std::map<std::string, std::vector<ObjectRelatedTaskData>> GetObjectRelatedTaskNumbers(
      const TaskContainer& container, const std::string& cohort);

  static bool IsFirstObjectTransformationDone(const std::vector<ObjectRelatedTaskData>& relatedTasks,
                                              const TaskProgress& progress);
  static bool IsSecondObjectTransformationDone(const std::vector<ObjectRelatedTaskData>& relatedTasks,
                                               const TaskProgress& progress, bool isMeta);
};

}  // namespace tilvane::meta
