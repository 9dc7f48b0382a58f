// The page state just entered, for the tab managers and views (map scene scope). The tab state machine fires
// it after each completed change, with the type of the state.
#pragma once
#include <typeinfo>

#include "platform/core/Event.h"

namespace tilvane::teams {

class TeamBlackBoardEvents {
 public:
  core::Event<const std::type_info&> OnStateChanged;

  void FireOnStateChanged(const std::type_info& stateType) {
    if (!OnStateChanged.Empty()) OnStateChanged.Invoke(stateType);
  }
};

}  // namespace tilvane::teams
