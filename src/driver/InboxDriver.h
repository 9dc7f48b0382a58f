// The scripted driver's view of the map's inbox: `state` gains "letters" (the number on offer and the id
// of the letter the inbox opens next, null when there is none); null while there is no map.
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}

namespace tilvane::driver {

class ScriptDriver;

void AddInboxState(ScriptDriver& driver, std::function<di::Context*()> mapScene);

}  // namespace tilvane::driver
