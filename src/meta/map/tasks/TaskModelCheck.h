// Whether a task model can be played on the map, checked before it starts: task files are authored and
// remote tasks are downloaded, and a script that names a map the cohort lacks, a step type the player does
// not know, an address that is not a web page, or an object that is not on the maps would stall the script
// or open something it must not. A model with any fault is not played at all.
//
// The checks, each fault one line naming the part, the step (1-based) and the field:
// - every step's type is 1 to 20;
// - the task's mapIndex and every SwitchMap step's mapIndex are below the cohort's map count;
// - every OpenUrl step's url is an http or https address;
// - every ObjectTransformation entry names an object of the maps.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/map/tasks/TaskModel.h"

namespace tilvane::app {
struct MapObjectsContainer;
}

namespace tilvane::meta {

struct TaskModelRules {
  int mapCount = -1;                                   // below 0: map indexes are not checked
  std::function<bool(const std::string&)> isMapObject;  // empty: object names are not checked
};

// An http:// or https:// address with something after the scheme (the scheme in any case).
bool IsWebAddress(std::string_view url);

// The model's faults; empty when it can be played.
std::vector<std::string> CheckTaskModel(const TaskModel& model, const TaskModelRules& rules);

// The rules of a cohort's maps: its row (else the default cohort's) gives the map count, and the objects are
// those of its maps and of the default cohort's, as the task data knows them.
TaskModelRules MapTaskModelRules(const app::MapObjectsContainer& maps, std::string_view cohort);

}  // namespace tilvane::meta
