// One message a level can show at a stage of its play (after the goal popup, at the start, on a win or a
// loss), such as a live event's short duel message. The level scene binds every handler it offers; the
// exhibitions manager asks each whether it applies and runs those that do one after another.
#pragma once
#include <cstdint>

namespace tilvane::level {

enum class CoreMessageStage : std::int32_t {
  LevelTarget = 0,
  GameStart = 1,
  Win = 2,
  Lose = 3,
};

class CoreMessageHandler {
 public:
  virtual ~CoreMessageHandler() = default;
  // Higher runs first.
  virtual std::int32_t GetPriority() const = 0;
  virtual CoreMessageStage GetStage() const = 0;
  // Whether the message applies now; asked once, when its stage is shown.
  virtual bool CheckCondition() const = 0;
  // Shows the message; the message calls the manager's Dispose when it is done.
  virtual void Execute() = 0;
};

}  // namespace tilvane::level
