// Carries the player's commands into the board step: the board's touch handling applies each command it
// builds, and the step executes the queue in arrival order. Nothing is queued, and the queue is dropped,
// while any whole-board input lock is held.
#pragma once
#include <deque>
#include <memory>

#include "board/model/core/Command.h"
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/IInputCommandReceiver.h"

namespace tilvane::board {

class SessionInputData;

class InputSystem : public GameplaySystem, public IInputCommandReceiver {
 public:
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // Queues the command unless the level's input record is missing or locked; a dropped command is destroyed.
  void Apply(std::unique_ptr<Command> command) override;
  void Execute(Command& command) { command.Execute(); }
  [[nodiscard]] std::size_t QueuedCommands() const { return _inputQueue.size(); }

 private:
  std::deque<std::unique_ptr<Command>> _inputQueue;
  SessionInputData* _sessionInputData = nullptr;
};

}  // namespace tilvane::board
