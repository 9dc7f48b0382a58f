// Whether a level is being played, as the adverts ask it: a free rainbow watched during a level goes to the
// level's next attempt. The level scene answers (level::CoreGameDependencyResolver).
#pragma once

namespace tilvane::economy {

class ILevelPresence {
 public:
  virtual ~ILevelPresence() = default;
  virtual bool IsInLevel() const = 0;
};

}  // namespace tilvane::economy
