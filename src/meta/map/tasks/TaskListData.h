// The task list's shared state on the map: what the helped-resource accept button does, and whether the
// next opening shows the inbox tab.
#pragma once
#include <functional>

namespace tilvane::meta {

class TaskListData {
 public:
  std::function<void()> OnHelpedResourceAcceptClicked;
  bool ShouldOpenInboxTab = false;

  void FireOnHelpedResourceAcceptClicked() {
    if (OnHelpedResourceAcceptClicked) OnHelpedResourceAcceptClicked();
  }
};

}  // namespace tilvane::meta
