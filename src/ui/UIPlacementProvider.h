// The contract under which the interface kit binds several implementations; consumers receive
// them as a list in binding order.
#pragma once

namespace tilvane::ui {

class UIPlacementProvider {
 public:
  virtual ~UIPlacementProvider() = default;
};

}  // namespace tilvane::ui
