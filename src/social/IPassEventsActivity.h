// Whether a pass event runs, as the avatars' golden frame asks it: the pass events answer, bound in the
// composition. Without a binding no pass runs and no frame is golden.
#pragma once

namespace tilvane::social {

class IPassEventsActivity {
 public:
  virtual ~IPassEventsActivity() = default;
  // The season pass or the reward pass is active.
  virtual bool IsAnyPassActive() const = 0;
};

}  // namespace tilvane::social
