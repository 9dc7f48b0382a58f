// Where the board's touch handling hands the commands it builds: the board step's input system queues them.
#pragma once
#include <memory>

namespace tilvane::board {

class Command;

class IInputCommandReceiver {
 public:
  virtual ~IInputCommandReceiver() = default;
  // Queues the command unless the board's input is locked; a refused command is dropped.
  virtual void Apply(std::unique_ptr<Command> command) = 0;
};

}  // namespace tilvane::board
