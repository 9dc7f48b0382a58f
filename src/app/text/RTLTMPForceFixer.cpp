#include "app/text/RTLTMPForceFixer.h"

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Text.h"

namespace tilvane::app {

void RTLTMPForceFixer::Inject(di::Injector& in) { in(_coroutineHandler); }

void RTLTMPForceFixer::Start() {
  auto* text = gameObject().GetComponent<gui::Text>();
  if (text == nullptr || _coroutineHandler == nullptr) return;
  CoroutineHandler& handler = *_coroutineHandler;
  // The object may be gone before the frames pass: then there is nothing to set.
  engine::Ref<gui::Text> target(text);
  handler.ActionAfterDelay(
      [&handler, target, value = text->GetText()] {
        if (auto* alive = target.Get()) Utils::SetRTLMPText(handler, *alive, value);
      },
      FramesBeforeFix);
}

}  // namespace tilvane::app
