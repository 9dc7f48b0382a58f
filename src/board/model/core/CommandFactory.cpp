/*
 * Turns a command kind and a payload into a command that is ready to execute. The factories arrive
 * by injection, one for each kind, and creation picks one, makes the command and has it read its
 * payload before handing it over.
 */
#include "board/model/core/CommandFactory.h"

#include <stdexcept>
#include <string>

namespace tilvane::board {

void CommandFactory::Inject(di::Injector& in) {
  // The five factories share one C++ type, so the command kind serves as the binding id that tells
  // them apart.
  in.WithId(InputCommandType::Swap, _swapCommandFactory)
      .WithId(InputCommandType::Tap, _tapCommandFactory)
      .WithId(InputCommandType::Glove, _gloveCommandFactory)
      .WithId(InputCommandType::Hammer, _hammerCommandFactory)
      .WithId(InputCommandType::Sledgehammer, _sledgehammerCommandFactory);
}

std::unique_ptr<Command> CommandFactory::CreateCommand(InputCommandType type, CommandParameters parameters) {
  Command::Factory* factory = nullptr;
  switch (type) {
    case InputCommandType::Swap:
      factory = _swapCommandFactory;
      break;
    case InputCommandType::Tap:
      factory = _tapCommandFactory;
      break;
    case InputCommandType::Glove:
      factory = _gloveCommandFactory;
      break;
    case InputCommandType::Hammer:
      factory = _hammerCommandFactory;
      break;
    case InputCommandType::Sledgehammer:
      factory = _sledgehammerCommandFactory;
      break;
    // Throwing here means a factory has been picked by the time Create is called below.
    default:
      throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)));
  }
  // A payload the command cannot read fails here, so no half-read command is ever queued.
  std::unique_ptr<Command> command = factory->Create(type, std::move(parameters));
  command->Initialize();
  return command;
}

}  // namespace tilvane::board
