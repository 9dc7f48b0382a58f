// Makes a command of a kind from its payload, through the command factory bound for that kind.
#pragma once
#include <memory>

#include "board/model/core/Command.h"

namespace tilvane::board {

class CommandFactory {
 public:
  void Inject(di::Injector& in);

  // Makes the command and reads its payload. Throws std::out_of_range naming "type" for None and values outside
  // the commands; a payload without the keys the command reads throws from the command's Initialize.
  std::unique_ptr<Command> CreateCommand(InputCommandType type, CommandParameters parameters);

 private:
  Command::Factory* _swapCommandFactory = nullptr;
  Command::Factory* _tapCommandFactory = nullptr;
  Command::Factory* _gloveCommandFactory = nullptr;
  Command::Factory* _hammerCommandFactory = nullptr;
  Command::Factory* _sledgehammerCommandFactory = nullptr;
};

}  // namespace tilvane::board
