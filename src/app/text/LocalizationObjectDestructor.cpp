#include "app/text/LocalizationObjectDestructor.h"

#include "app/config/BuildConfigs.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::app {

void LocalizationObjectDestructor::Inject(di::Injector& in) { in(_buildConfigs); }

// Start, not Awake: the object's injection has happened by then.
void LocalizationObjectDestructor::Start() {
  if (_buildConfigs != nullptr && isForeign != _buildConfigs->isForeign) engine::Destroy(gameObject());
}

}  // namespace tilvane::app
