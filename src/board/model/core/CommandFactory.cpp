#include "board/model/core/CommandFactory.h"

#include <stdexcept>
#include <string>

namespace tilvane::board {

void CommandFactory::Inject(di::Injector& in) {
  in.WithId(InputCommandType::Swap, _swapFactory)
      .WithId(InputCommandType::Tap, _tapFactory)
      .WithId(InputCommandType::Glove, _gloveFactory)
      .WithId(InputCommandType::Hammer, _hammerFactory)
      .WithId(InputCommandType::Sledgehammer, _sledgehammerFactory);
}

std::unique_ptr<Command> CommandFactory::CreateCommand(InputCommandType type, CommandParameters parameters) {
  Command::Factory* factory = nullptr;
  switch (type) {
    case InputCommandType::Swap:
      factory = _swapFactory;
      break;
    case InputCommandType::Tap:
      factory = _tapFactory;
      break;
    case InputCommandType::Glove:
      factory = _gloveFactory;
      break;
    case InputCommandType::Hammer:
      factory = _hammerFactory;
      break;
    case InputCommandType::Sledgehammer:
      factory = _sledgehammerFactory;
      break;
    default:
      throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
  }
  // A payload the command cannot read fails here, so no half-read command is ever queued.
  std::unique_ptr<Command> command = factory->Create(type, std::move(parameters));
  command->Initialize();
  return command;
}

}  // namespace tilvane::board
