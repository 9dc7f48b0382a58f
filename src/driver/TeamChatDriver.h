// The driver's team chat: typing on the touch keyboard, pressing a chat row's buttons by the row's message id,
// and the chat page's state.
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}

namespace tilvane::driver {

class ScriptDriver;

void AddTeamChatCommands(ScriptDriver& driver, std::function<di::Context*()> mapScene);

}  // namespace tilvane::driver
