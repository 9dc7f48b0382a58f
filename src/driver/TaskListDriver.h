// The scripted driver's view of the story day and the task list: `state` gains "day" (number, earned and
// last shown stars, the box to open) and "taskList" (the open list's tab, its cards with their number,
// done flag, button face, price and parts text, its bar's value and percentage, and its boxes with the stars
// they need and whether they are open); each is null while there is no map or no open list.
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}

namespace tilvane::driver {

class ScriptDriver;

void AddTaskListState(ScriptDriver& driver, std::function<di::Context*()> mapScene);

}  // namespace tilvane::driver
