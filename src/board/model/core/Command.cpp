#include "board/model/core/Command.h"

#include "platform/core/Log.h"

namespace tilvane::board {

void Command::LogMissingProperty(const std::string& key) { core::Log::Error("Unable to get property: " + key); }

}  // namespace tilvane::board
