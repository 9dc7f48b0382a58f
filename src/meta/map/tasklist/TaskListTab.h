// The task list's tabs.
#pragma once

namespace tilvane::meta {

enum class TaskListTab { Main = 0, News = 1, Inbox = 2, Redesign = 3 };

}  // namespace tilvane::meta
