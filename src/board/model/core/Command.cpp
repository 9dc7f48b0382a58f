/*
 * Takes the command's kind and then its payload as creation arguments, and this step's frame
 * records from the bindings.
 */
#include "board/model/core/Command.h"

#include "board/model/core/FrameDataContainer.h"
#include "platform/core/Log.h"

namespace tilvane::board {

void Command::Inject(di::Injector& in) { in.Arg(_commandType).Arg(_payload)(_frameDataContainer); }

void Command::LogMissingProperty(const std::string& key) { core::Log::Error("Unable to get property: " + key); }

}  // namespace tilvane::board
