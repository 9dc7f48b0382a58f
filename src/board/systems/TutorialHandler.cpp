/*
 * Takes the session container by injection and looks up TutorialData in it once, so Inject must
 * come before Initialize.
 */
#include "board/systems/TutorialHandler.h"

#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TutorialData.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

void TutorialHandler::Inject(di::Injector& in) { in(_sessionDataContainer); }

void TutorialHandler::Initialize() { _tutorialData = &_sessionDataContainer->GetData<TutorialData>(); }

}  // namespace tilvane::board
