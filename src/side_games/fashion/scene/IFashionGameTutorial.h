// What the fashion scene's Default state asks of the fashion tutorial.
#pragma once

namespace tilvane::side_games {

class IFashionGameTutorial {
 public:
  virtual ~IFashionGameTutorial() = default;
  // Whether a part is due on this entry.
  virtual bool HasCondition() = 0;
  virtual void StartTutorial() = 0;
};

}  // namespace tilvane::side_games
