#include "analytics/TutorialEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ITutorialEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void TutorialEventEmitter::Inject(di::Injector& in) { in(_eventEmitters); }

void TutorialEventEmitter::OnTutorialStart() {
  ++TutorialStarts;
  ForwardToAll(_eventEmitters, "Tutorial.OnTutorialStart", [](ITutorialEventEmitter& e) { e.OnTutorialStart(); });
}

void TutorialEventEmitter::OnTutorialFinish() {
  ++TutorialFinishes;
  ForwardToAll(_eventEmitters, "Tutorial.OnTutorialFinish", [](ITutorialEventEmitter& e) { e.OnTutorialFinish(); });
}

}  // namespace tilvane::analytics
