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
  // Player-written text stays plain: setting it again must not start reading markup in it.
  const bool plain = text->IsPlainText();
  handler.ActionAfterDelay(
      [&handler, target, plain, value = text->GetText()] {
        gui::Text* alive = target.Get();
        if (alive == nullptr) return;
        if (plain) {
          alive->SetPlainText(value);
        } else {
          Utils::SetRTLMPText(handler, *alive, value);
        }
      },
      FramesBeforeFix);
}

}  // namespace tilvane::app
