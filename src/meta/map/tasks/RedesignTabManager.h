// The task list's redesign tab as the task manager sees it: each finished task may unlock one of its cards.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class RedesignTabManager {
 public:
  virtual ~RedesignTabManager() = default;
  virtual void CheckCardUnlock(int /*taskNumber*/) {}
};

}  // namespace tilvane::meta
